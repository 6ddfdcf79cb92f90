// The export dialog: its controls, the picture page with clipboard and
// calculator, and the document pages writing through their file dialogs.
#include "EditorFixture.h"

#include "base/LanguageTexts.h"
#include "editor/export/ExportDialog.h"
#include "files/PuzzleFile.h"
#include "qt/QtText.h"
#include "render/Renderer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rindo::test {
namespace {

// Binary mode keeps CRLF pairs and code page bytes unchanged for the byte checks.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ExportDialogTest : public EditorTest {
protected:
    // The 15×15 puzzle gets one letter and one across definition, so every export has content; the
    // full view is chosen and its cell size recorded before the dialog opens, for
    // ExpectViewRestored to compare after each export.
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
        NewPuzzle(15, 15);
        LetterAt(0, 0)->Letter = '\xD5'; // Ő
        LetterAt(0, 0)->AcrossDefinition = "f\xFBszer";
        palette().fullViewButton->click();
        viewSize = CellSize();
        dialog().show();
    }
    void TearDown() override
    {
        dialog().hide();
        EditorTest::TearDown();
    }

    ExportDialog& dialog() { return *editor->exportDialog; }

    // The grid view shows the full view at its own zoom again.
    void ExpectViewRestored()
    {
        // Exports draw at their own size and view; these checks show that zoom, view, view button
        // and drawing flag all come back afterwards.
        EXPECT_EQ(CellSize(), viewSize);
        EXPECT_EQ(rindo().ViewButton, 0);
        EXPECT_EQ(rindo().View, FullView);
        EXPECT_TRUE(palette().fullViewButton->isChecked());
        EXPECT_EQ(rindo().DrawEnabled, 1);
    }

    // Return after setText is how the user commits a calculator value.
    void Enter(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    int viewSize = 0;
};

TEST_F(ExportDialogTest, ControlsCarryTheirDesignNames)
{
    ExportDialog& d = dialog();
    // findChild looks controls up by these object names, so renaming one breaks every lookup by
    // that name.
    EXPECT_EQ(d.objectName(), "FOutput");
    const std::pair<const char*, QWidget*> controls[] = {
        {"RGExport", d.contentGroup},       {"RGif", d.gifRadio},
        {"RBitmap4b", d.bitmap4Radio},      {"RBitmap8b", d.bitmap8Radio},
        {"RBitmap24b", d.bitmap24Radio},    {"RJpeg", d.jpegRadio},
        {"RMetafile", d.metafileRadio},     {"BKepClipboard", d.clipboardButton},
        {"BKepFile", d.fileButton},         {"SEN", d.squareSizeBox},
        {"EDPI", d.resolutionEdit},         {"ENegyzet", d.pixelsEdit},
        {"EcmX", d.widthEdit},              {"EcmY", d.heightEdit},
        {"TSRTFCBMetaFile", d.rtfPicturesCheck}, {"TSRTFCBTablazat", d.rtfTableCheck},
        {"TSRTFCBText", d.rtfTextsCheck},   {"TSRTFBRTF", d.rtfButton},
        {"TSHTMLCBKeresztrejtveny", d.htmlPuzzleCheck}, {"TSHTMLCBMegfejtes", d.htmlSolutionCheck},
        {"TSHtmlBHtml", d.htmlButton},      {"TSTextBText", d.textButton},
        {"TSTextBStyle", d.styleButton},    {"TSImage", d.imagePage},
        {"TSRTF", d.rtfPage},               {"TSHTML", d.htmlPage},
        {"TSText", d.textPage},
    };
    // The lookup by name must return the very member pointer.
    for (const auto& [name, member] : controls)
        EXPECT_EQ(d.findChild<QWidget*>(name), member) << name;
    // Initial state: the puzzle as a GIF at 32 pixels, everything ticked, the
    // calculator at 300 dpi and 15.
    EXPECT_TRUE(d.puzzleRadio->isChecked());
    EXPECT_TRUE(d.gifRadio->isChecked());
    EXPECT_EQ(d.squareSizeBox->value(), 32);
    for (QCheckBox* box : {d.rtfPicturesCheck, d.rtfTableCheck, d.rtfTextsCheck, d.htmlPuzzleCheck,
                           d.htmlSolutionCheck})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(d.resolutionEdit->text(), "300");
    EXPECT_EQ(d.pixelsEdit->text(), "15");
    EXPECT_EQ(d.widthEdit->text(), "15");
    // Captions come from the language file.
    EXPECT_EQ(d.windowTitle(), CaptionText(Hungarian().Captions, 272));
    EXPECT_EQ(d.pages->tabText(1), CaptionText(Hungarian().Captions, 301));
}

TEST_F(ExportDialogTest, ShowingBuildsTheDefinitionLists)
{
    // Clearing AcrossList while hidden shows that showing rebuilds it; the stored definition comes
    // out with its first letter capitalised and a period added.
    dialog().hide();
    rindo().AcrossList.clear();
    dialog().show();
    ASSERT_FALSE(rindo().AcrossList.empty());
    EXPECT_EQ(rindo().AcrossList.front(), "1|F\xFBszer.");
}

TEST_F(ExportDialogTest, SquareSizeOnlyOnPictureAndHtmlPages)
{
    // Pages 0 and 2, the picture and HTML pages, are the only ones that show the square size.
    for (int page : {0, 1, 2, 3}) {
        dialog().pages->setCurrentIndex(page);
        EXPECT_EQ(dialog().squareSizeBox->isVisible(), page == 0 || page == 2) << page;
    }
    dialog().pages->setCurrentIndex(0);
    QSpinBox& box = *dialog().squareSizeBox;
    box.setValue(100);
    box.setFocus();
    // Clearing the box with Ctrl+A and Backspace brings back 32, not the previous 100.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "32");
    EXPECT_EQ(box.value(), 32);
}

TEST_F(ExportDialogTest, Calculator)
{
    ExportDialog& d = dialog();
    QGuiApplication::clipboard()->clear();
    d.clipboardButton->setFocus();
    // With focus last on the clipboard button, an image on the clipboard afterwards would show
    // that Return pressed it; the leading space in " 15" is dropped.
    Enter(d.pixelsEdit, " 15");
    // Enter belongs to the calculator; it presses no button of the dialog.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data == nullptr || !data->hasImage());
    EXPECT_EQ(d.pixelsEdit->text(), "15");
    // The figures fit 15 squares across at 300 dpi: 15 × 15 = 225 pixels, 0.75 inch, 1.905 cm,
    // shown as 1.91.
    EXPECT_EQ(d.widthEdit->text(), "1.91");
    EXPECT_EQ(d.heightEdit->text(), "1.91");
    Enter(d.widthEdit, "15");
    // 15 cm back to pixels: 15 / 2.54 × 300 ≈ 1771.7 over 15 squares ≈ 118.1, kept as 118, which
    // gives 118 × 15 / 300 × 2.54 ≈ 14.99 cm for both sides.
    EXPECT_EQ(d.pixelsEdit->text(), "118");
    EXPECT_EQ(d.widthEdit->text(), "14.99");
    EXPECT_EQ(d.heightEdit->text(), "14.99");
    EXPECT_EQ(d.squareSizeBox->value(), 32); // the calculator never changes the picture size

    struct Case {
        QLineEdit* edit;
        Text message;
    };
    // Each bad field has a message of its own.
    const Case cases[] = {{d.resolutionEdit, Text::InvalidResolution},
                          {d.widthEdit, Text::InvalidWidth},
                          {d.heightEdit, Text::InvalidHeight}};
    for (const Case& c : cases) {
        dialogs.Messages.clear();
        const int beeps = dialogs.Beeps;
        // A failed entry beeps once, shows exactly that message and keeps the last good pixel
        // value, 118.
        Enter(c.edit, "x1");
        EXPECT_EQ(dialogs.Beeps, beeps + 1);
        EXPECT_EQ(dialogs.Messages, std::vector{LanguageText(c.message)});
        EXPECT_EQ(d.pixelsEdit->text(), "118");
    }
}

TEST_F(ExportDialogTest, PicturesToFilesInTheChosenView)
{
    ExportDialog& d = dialog();
    struct Case {
        QRadioButton* format;
        const char* name;
        int width; // 15 squares of 32 pixels, with a border in the raster formats
    };
    const Case cases[] = {{d.gifRadio, "p.gif", 497}, {d.bitmap4Radio, "p.bmp", 497}, {d.jpegRadio, "p.jpg", 497}};
    // The solution view is exported, yet the grid view must still return to the full view
    // afterwards.
    d.solutionRadio->setChecked(true);
    for (const Case& c : cases) {
        c.format->setChecked(true);
        // The name is queued before each click, and the image is then read back from disk to check
        // its width.
        dialogs.FileNames.push_back(TempFile(c.name));
        d.fileButton->click();
        const QImage image(QString::fromStdString(TempFile(c.name)));
        EXPECT_EQ(image.width(), c.width) << c.name;
        ExpectViewRestored();
    }
    // The last file dialog, the JPEG one, got that format's extension and filter.
    EXPECT_EQ(dialogs.FileDialogs.back().DefaultExtension, "jpg");
    EXPECT_EQ(dialogs.FileDialogs.back().Filter, LanguageText(Text::JpegFilter) + "|*.jpg;*.jpeg");

    d.metafileRadio->setChecked(true);
    dialogs.FileNames.push_back(TempFile("p.wmf"));
    d.fileButton->click();
    EXPECT_EQ(ReadAll(TempFile("p.wmf")).substr(0, 4), "\xD7\xCD\xC6\x9A"); // the placeable metafile key

    // Another extension is refused; cancel writes nothing.
    d.gifRadio->setChecked(true);
    // Two queued answers for two clicks: q.png, whose extension does not match GIF, is refused
    // with one beep and a message, and nullopt answers a file dialog as cancelled; neither leaves
    // a file.
    dialogs.FileNames.push_back(TempFile("q.png"));
    dialogs.FileNames.push_back(std::nullopt);
    const int beeps = dialogs.Beeps;
    d.fileButton->click();
    d.fileButton->click();
    EXPECT_EQ(dialogs.Beeps, beeps + 1);
    EXPECT_EQ(dialogs.Messages.back(), LanguageText(Text::WrongExtension));
    EXPECT_FALSE(std::filesystem::exists(TempFile("q.png")));
}

TEST_F(ExportDialogTest, ClipboardHoldsImageAndSvg)
{
    QGuiApplication::clipboard()->clear();
    // A 24-bit picture goes on the clipboard as an image 497 pixels wide, together with an SVG
    // copy under its own MIME type.
    dialog().bitmap24Radio->setChecked(true);
    dialog().clipboardButton->click();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).width(), 497);
    EXPECT_TRUE(data->data("image/svg+xml").startsWith("<?xml"));
    ExpectViewRestored();
}

TEST_F(ExportDialogTest, DocumentsThroughTheirFileDialogs)
{
    ExportDialog& d = dialog();
    // With pictures unticked the RTF holds no \pict group.
    d.rtfPicturesCheck->setChecked(false);
    dialogs.FileNames.push_back(TempFile("puzzle.doc")); // any name will do for RTF
    d.rtfButton->click();
    const std::string rtf = ReadAll(TempFile("puzzle.doc"));
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1250", 0), 0u);
    EXPECT_EQ(rtf.find("\\pict"), std::string::npos);
    EXPECT_NE(rtf.find("{\\b 1.} F\\u369\\'fbszer."), std::string::npos);

    d.htmlSolutionCheck->setChecked(false);
    dialogs.FileNames.push_back(TempFile("puzzle.html")); // refused: pages are .htm
    dialogs.FileNames.push_back(TempFile("puzzle.htm"));
    // Two clicks: the first, with .html, is refused; the second writes the page and its puzzle
    // picture beside it, while the solution picture is missing because its box was unticked.
    d.htmlButton->click();
    d.htmlButton->click();
    EXPECT_FALSE(std::filesystem::exists(TempFile("puzzle.html")));
    EXPECT_NE(ReadAll(TempFile("puzzle.htm")).find("F\xFBszer."), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(TempFile("puzzle.htm") + LanguageText(Text::PuzzlePictureSuffix)));
    EXPECT_FALSE(std::filesystem::exists(TempFile("puzzle.htm") + LanguageText(Text::SolutionPictureSuffix)));
    ExpectViewRestored();

    dialogs.FileNames.push_back(TempFile("puzzle.txt"));
    d.textButton->click();
    // The text export ends lines with CRLF and writes the definition in code page bytes after its
    // number.
    EXPECT_NE(ReadAll(TempFile("puzzle.txt")).find("\r\n1. F\xFBszer.\r\n"), std::string::npos);
}

TEST_F(ExportDialogTest, StyleFileLeavesThePuzzleUnsaved)
{
    // Typing leaves an unsaved change; saving the style must neither mark the puzzle saved nor add
    // an undo step.
    Type("a");
    const int32_t steps = rindo().UndoCount;
    dialogs.FileNames.push_back(TempFile("look.kvs"));
    dialog().styleButton->click();
    EXPECT_TRUE(rindo().Modified());
    EXPECT_EQ(rindo().UndoCount, steps);
    TRindo style;
    style.FileName = TempFile("look.kvs");
    // The style file loads through the same loader as a puzzle.
    EXPECT_TRUE(LoadFromFile(style));

    // A name inside a missing directory makes the write fail and report FileNotSaved.
    dialogs.FileNames.push_back(TempFile("missing/look.kvs"));
    dialog().styleButton->click();
    EXPECT_EQ(dialogs.Messages.back(), LanguageText(Text::FileNotSaved));
}

TEST_F(ExportDialogTest, FailedWriteIsReported)
{
    // On failure: one beep, exactly one message, and the view still restored.
    dialogs.FileNames.push_back(TempFile("missing/puzzle.htm"));
    const int beeps = dialogs.Beeps;
    dialog().htmlButton->click();
    EXPECT_EQ(dialogs.Beeps, beeps + 1);
    EXPECT_EQ(dialogs.Messages.size(), 1u);
    ExpectViewRestored();
}

} // namespace
} // namespace rindo::test
