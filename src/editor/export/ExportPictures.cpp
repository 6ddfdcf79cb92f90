// The picture page of the export dialog and its print-size calculator.
#include "base/LanguageTexts.h"
#include "editor/export/ExportDialog.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "export/ExportFrame.h"
#include "export/ImageFormat.h"
#include "export/PrintSize.h"
#include "model/Rindo.h"
#include "qt/PictureExport.h"
#include "qt/QtRendering.h"
#include "render/Renderer.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSpinBox>

namespace rindo {

namespace {

// What the save dialog needs for one picture format: the filter label text, its patterns and the
// extension askFileName insists on.
struct TFormatFile {
    Text Filter;
    const char* Patterns;
    const char* Extension;
};

// BMP and any format not listed fall to the bitmap entry; the bit depth does not change the file
// type.
TFormatFile FileOf(TImageFormat format)
{
    switch (format) {
    case TImageFormat::Gif:
        return {Text::GifFilter, "*.gif", "gif"};
    case TImageFormat::Jpeg:
        return {Text::JpegFilter, "*.jpg;*.jpeg", "jpg"};
    case TImageFormat::Wmf:
        return {Text::MetafileFilter, "*.wmf", "wmf"};
    default:
        return {Text::BitmapFilter, "*.bmp", "bmp"};
    }
}

// The picture as desktop programs paste it: a raster image (offered as PNG and
// the platform's bitmap) and the vector drawing as SVG. X11 and Wayland have
// no clipboard form for Windows metafiles, so a metafile goes as SVG only.
QMimeData* ClipboardData(TRenderer& renderer, TImageFormat format, int bitsPerPixel)
{
    auto* data = new QMimeData;
    QImage image;
    std::string bytes;
    // Bitmaps, GIF and JPEG go as their own pixels: the palette or the JPEG's loss shows.
    if (format != TImageFormat::Wmf && EncodePicture(renderer, format, bitsPerPixel, bytes))
        image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
    // A failed encoding, or a metafile, leaves the image null, and the picture is then rendered
    // straight to an image.
    if (image.isNull())
        image = RenderToImage(renderer);
    data->setImageData(image);
    // SVG is added for every format as the vector form.
    data->setData("image/svg+xml", RenderToSvg(renderer));
    // The new object goes to QClipboard::setMimeData, which takes ownership of it.
    return data;
}

bool ReadInteger(const QLineEdit* edit, int& value)
{
    bool ok = false;
    // Empty or non-numeric text makes toInt fail, and the caller then ignores the value.
    value = edit->text().trimmed().toInt(&ok);
    return ok;
}

bool ReadDecimal(const QLineEdit* edit, double& value)
{
    bool ok = false;
    // A decimal comma is accepted: 12,5 reads as 12.5.
    value = edit->text().trimmed().replace(',', '.').toDouble(&ok);
    return ok;
}

} // namespace

TImageFormat ExportDialog::chosenFormat(int& bitsPerPixel) const
{
    // All six format buttons share one parent and so one exclusive group; the depth comes from the
    // bitmap buttons alone, so with GIF, JPEG or metafile chosen it stays 24.
    bitsPerPixel = bitmap4Radio->isChecked() ? 4 : bitmap8Radio->isChecked() ? 8 : 24;
    if (gifRadio->isChecked())
        return TImageFormat::Gif;
    if (jpegRadio->isChecked())
        return TImageFormat::Jpeg;
    if (metafileRadio->isChecked())
        return TImageFormat::Wmf;
    return TImageFormat::Bmp;
}

// Gives 2 when the solution is chosen and 1 for the puzzle; the value is handed to ShowView.
int ExportDialog::chosenView() const { return solutionRadio->isChecked() ? 2 : 1; }

void ExportDialog::copyPicture()
{
    int bits = 24;
    const TImageFormat format = chosenFormat(bits);
    {
        // The frame lives only for this block, so its view and square size are in force while the
        // picture is drawn, and it is gone before puzzleDrawn has the grid shown again.
        TExportFrame frame(st_.renderer, squareSizeBox->value());
        frame.ShowView(chosenView());
        QApplication::clipboard()->setMimeData(ClipboardData(st_.renderer, format, bits));
    }
    emit puzzleDrawn();
}

void ExportDialog::savePicture()
{
    int bits = 24;
    const TImageFormat format = chosenFormat(bits);
    const TFormatFile file = FileOf(format);
    // The name is asked before the frame is set up, so cancelling leaves the renderer as it was.
    const auto name = askFileName({LanguageText(file.Filter) + "|" + file.Patterns, file.Extension}, true);
    if (!name)
        return;
    bool written = false;
    {
        TExportFrame frame(st_.renderer, squareSizeBox->value());
        frame.ShowView(chosenView());
        written = WritePicture(st_.renderer, format, bits, *name);
    }
    emit puzzleDrawn();
    if (!written)
        reportNotWritten();
}

void ExportDialog::showCentimetres(int dpi, int pixelsPerSquare)
{
    // Both centimetre boxes are overwritten from the resolution and the pixels per square.
    const TPrintSize size = CentiMeterSzamol(st_.rindo, dpi, pixelsPerSquare);
    widthEdit->setText(QString::fromStdString(FormatCentimetres(size.WidthCm)));
    heightEdit->setText(QString::fromStdString(FormatCentimetres(size.HeightCm)));
}

void ExportDialog::resolutionEntered()
{
    int dpi = 0;
    int pixels = 0;
    // Both boxes must hold whole numbers; otherwise nothing changes beyond the beep and warning.
    if (!ReadInteger(resolutionEdit, dpi) || !ReadInteger(pixelsEdit, pixels)) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(Text::InvalidResolution), LanguageText(Text::Warning));
        return;
    }
    // Writing the parsed numbers back normalises the boxes: " 0300 " becomes 300.
    resolutionEdit->setText(QString::number(dpi));
    pixelsEdit->setText(QString::number(pixels));
    showCentimetres(dpi, pixels);
}

void ExportDialog::squareForSize(QLineEdit* edit, Text message, bool width)
{
    int dpi = 0;
    double cm = 0;
    if (!ReadInteger(resolutionEdit, dpi) || !ReadDecimal(edit, cm)) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(message), LanguageText(Text::Warning));
        return;
    }
    // The pixels per square come from the entered size; showCentimetres then recomputes both sizes
    // from that count, so the other dimension follows and the entered one shows the size those
    // pixels give.
    const int pixels = width ? SquareForWidth(st_.rindo, dpi, cm) : SquareForHeight(st_.rindo, dpi, cm);
    pixelsEdit->setText(QString::number(pixels));
    showCentimetres(dpi, pixels);
}

// Each box passes its own warning text and whether it is the width.
void ExportDialog::widthEntered() { squareForSize(widthEdit, Text::InvalidWidth, true); }

void ExportDialog::heightEntered() { squareForSize(heightEdit, Text::InvalidHeight, false); }

} // namespace rindo
