/*
 * Paints laid-out pages onto a Qt paged device: a printer, or a PDF built in memory and then
 * written through ReplaceFileContents. PrintPages refreshes the clue lists and titles, scales the
 * layout to the device's page, then uses one painter for every page, starting a new sheet before
 * each page after the first.
 */
#include "qt/PrintDocument.h"

#include "base/AtomicFile.h"
#include "export/PrintLayout.h"
#include "qt/QtCanvas.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace rindo {

namespace {

constexpr int PdfResolution = 300;

} // namespace

bool PrintPages(TRenderer& renderer, QPagedPaintDevice& device, const std::vector<int>& pages)
{
    TRindo& r = renderer.Rindo;
    r.BuildClueLists();
    SplitTitles(r);
    // Scaling runs even when the page list is empty, so the layout still fits this device.
    ScaleToPage(r, device.width(), device.height());
    if (pages.empty())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    TQtCanvas canvas(painter);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        // The device's vertical logical DPI is passed on to PrintPage.
        PrintPage(renderer, canvas, pages[i], device.logicalDpiY());
    }
    // The result of ending the painter tells whether the painting completed.
    return painter.end();
}

bool PrintToPdf(TRenderer& renderer, const std::string& path, const std::string& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // A4 at 300 dpi with zero margins, so the layout fills the whole sheet.
    writer.setResolution(PdfResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(FromCp1250(title));
    writer.setCreator(QStringLiteral("rindo"));
    TRindo& r = renderer.Rindo;
    // Built before UsedPages so the page list reflects the current clues; PrintPages builds them
    // again.
    r.BuildClueLists();
    SplitTitles(r);
    // When printing fails nothing is written; the whole PDF stays in memory until the replace.
    if (!PrintPages(renderer, writer, UsedPages(r)))
        return false;
    buffer.close();
    return ReplaceFileContents(path, std::string_view(bytes.constData(), size_t(bytes.size())));
}

} // namespace rindo
