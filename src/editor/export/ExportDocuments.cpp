// The RTF, HTML, text and style pages of the export dialog, and the file
// dialog and clean-up they share with the picture page.
#include "base/FileNames.h"
#include "base/LanguageTexts.h"
#include "editor/export/ExportDialog.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "export/DocumentFormat.h"
#include "export/HtmlExport.h"
#include "export/ImageFormat.h"
#include "export/RtfExport.h"
#include "export/TextExport.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "qt/PictureExport.h"
#include "qt/QtFonts.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSpinBox>

#include <filesystem>

namespace rindo {

// SaveFileName gives nothing after cancel; with checkExtension, a name without
// request.DefaultExtension also yields nothing after the beep and message, so each caller just
// returns on an empty result.
std::optional<std::string> ExportDialog::askFileName(const TFileDialogRequest& request, bool checkExtension)
{
    auto name = st_.dialogs.SaveFileName(this, request);
    if (name && checkExtension && !HasExtension(*name, request.DefaultExtension)) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(Text::WrongExtension), LanguageText(Text::Warning));
        return std::nullopt;
    }
    return name;
}

// The failure report shared by the picture, RTF, HTML and text exports; the style file uses its
// own message.
void ExportDialog::reportNotWritten()
{
    st_.dialogs.Beep();
    st_.dialogs.Message(this, ToCp1250(QCoreApplication::translate("ExportDialog", "The file could not be written.")),
                        LanguageText(Text::Warning));
}

void ExportDialog::saveRtf()
{
    // Word processors open either name; the extension is not checked.
    const auto name = askFileName(
        {LanguageText(Text::RtfFilter) + "|*.rtf|" + LanguageText(Text::DocFilter) + "|*.doc", "rtf"}, false);
    if (!name)
        return;
    const TRtfContent content{rtfPicturesCheck->isChecked(), rtfTableCheck->isChecked(), rtfTextsCheck->isChecked()};
    const bool written = WriteRtfDocument(st_.renderer, TQtTextMeasurer(), content, *name);
    // Writing drew the puzzle in the export's own view, so the grid is restored first, whether or
    // not the file was written, and before any failure message.
    emit puzzleDrawn();
    if (!written)
        reportNotWritten();
}

void ExportDialog::saveHtml()
{
    const auto name = askFileName({LanguageText(Text::HtmlFilter) + "|*.htm;*.html", "htm"}, true);
    if (!name)
        return;
    const THtmlContent content{htmlPuzzleCheck->isChecked(), htmlSolutionCheck->isChecked()};
    // The square size comes from the shared box; the callback encodes each picture of the page as
    // an 8-bit GIF.
    const bool written = WriteHtmlDocument(st_.renderer, content, squareSizeBox->value(), *name,
                                           [](TRenderer& renderer, std::string& bytes) {
                                               return EncodePicture(renderer, TImageFormat::Gif, 8, bytes);
                                           });
    emit puzzleDrawn();
    if (!written)
        reportNotWritten();
}

void ExportDialog::saveText()
{
    const auto name = askFileName({LanguageText(Text::TextFilter) + "|*.txt", "txt"}, true);
    // The text file is written from the puzzle without the renderer, so no puzzleDrawn follows.
    if (name && !WriteTextDocument(st_.rindo, *name))
        reportNotWritten();
}

void ExportDialog::saveStyle()
{
    const auto name = askFileName({LanguageText(Text::StyleFilter) + "|*.kvs", "kvs"}, true);
    if (!name)
        return;
    // The style goes through the puzzle file writer in its style form, with the file-not-saved
    // message on failure.
    if (!SaveToFile(st_.rindo, *name, ftStyle)) {
        st_.dialogs.Beep();
        st_.dialogs.Message(this, LanguageText(Text::FileNotSaved), LanguageText(Text::Warning));
    }
}

} // namespace rindo
