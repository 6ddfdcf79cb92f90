// The arrow-style editor: live preview, faulty and runaway programs reported
// in the preview without holding up the editor, load and save.
#include "EditorFixture.h"

#include "editor/settings/ArrowStyleEditor.h"
#include "files/ArrowStyleFiles.h"
#include "lexicon/GDB.h"
#include "render/DrawingLimits.h"
#include "BuildPaths.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <filesystem>
#include <fstream>

namespace rindo::test {
namespace {

class ArrowStyleEditorTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
    }
    ArrowStyleEditor& styleEditor() { return *editor->arrowStyleEditor; }
    // Source builds paths inside the source tree, where the shipped styles and the test fixtures
    // are.
    std::string Source(const std::string& path) const { return buildpaths::SourceDir() + "/" + path; }
    // Preview reads back the image the editor's preview label holds at that moment.
    QImage Preview() { return styleEditor().image->pixmap().toImage(); }
};

TEST_F(ArrowStyleEditorTest, EveryShippedStyleDrawsAllFourPanels)
{
    for (const char* name : {"Alap.KST", "Vastag.KST", "Vekony.KST"}) {
        ASSERT_TRUE(styleEditor().openFile(Source("styles/") + name)) << name;
        for (const TArrowRun& run : styleEditor().runs) {
            // A run that stops with a fault counts as failed. Each panel of each shipped style
            // must draw at least one figure.
            EXPECT_FALSE(run.Failed()) << name;
            EXPECT_GT(run.Figures, 0) << name;
        }
    }
}

TEST_F(ArrowStyleEditorTest, FaultyProgramsAreReportedWithTheirLine)
{
    // Each fixture breaks its [Right] section in a different way, at the given line.
    const struct {
        const char* fixture;
        TArrowStop stop;
        int line;
    } cases[] = {
        {"unknown-command.KST", TArrowStop::Unknown, 7},
        {"bad-expression.KST", TArrowStop::BadExpression, 6},
        {"huge-sizes.KST", TArrowStop::WorkBound, 5},
    };
    for (const auto& c : cases) {
        styleEditor().openFile(Source("tests/render/fixtures/") + c.fixture);
        const TArrowRun& right = styleEditor().runs[1]; // panel 2 shows "[Right]"
        EXPECT_EQ(right.Stop, c.stop) << c.fixture;
        EXPECT_EQ(right.Line, c.line) << c.fixture;
        // The description has to show the line number so that the user can find the fault.
        EXPECT_TRUE(DescribeArrowRun(right).contains(QString::number(c.line))) << c.fixture;
        // The sections the file lacks say so as well.
        EXPECT_EQ(styleEditor().runs[0].Stop, TArrowStop::MissingSection);
    }
    styleEditor().openFile(Source("tests/render/fixtures/draws-nothing.KST"));
    // A program that ends without drawing is described like a plain END stop, and the description
    // is never empty.
    EXPECT_EQ(DescribeArrowRun(styleEditor().runs[1]), DescribeArrowRun({TArrowStop::End, "END", 3, 0}));
    EXPECT_FALSE(DescribeArrowRun(styleEditor().runs[1]).isEmpty());
}

TEST_F(ArrowStyleEditorTest, ARunawayProgramIsStoppedAndTheEditorGoesOn)
{
    // Far more figures than a run may draw, each as large as a number can be.
    QString text = QStringLiteral("[Right]\n");
    // Twice MaxArrowWork figures, so the work bound is reached long before the text ends.
    for (int i = 0; i < 2 * MaxArrowWork; ++i)
        text += QStringLiteral("ARC -2000000000 -2000000000 2000000000 2000000000 1 0 0 1\n");
    // Setting the text runs the preview at once, so the runs can be checked on the next line.
    styleEditor().text->setPlainText(text);
    EXPECT_EQ(styleEditor().runs[1].Stop, TArrowStop::WorkBound);
    // Typing goes on: the next change is previewed as well.
    styleEditor().text->setPlainText(QStringLiteral("[Right]\nLINES 2 0 0 500 0\nEND"));
    EXPECT_EQ(styleEditor().runs[1].Stop, TArrowStop::End);
    EXPECT_EQ(styleEditor().runs[1].Figures, 1);
}

TEST_F(ArrowStyleEditorTest, EditingAndChoosingSectionsRedrawThePreview)
{
    styleEditor().openFile(Source("styles/Alap.KST"));
    const QImage first = Preview();
    // The section chosen in section1 is drawn by the second run.
    styleEditor().section1->setCurrentText("[Marker]");
    EXPECT_EQ(styleEditor().runs[1].Figures, 1); // the marker's one arc
    const QImage marker = Preview();
    EXPECT_NE(marker, first);
    // Changing "900 900" to "500 500" changes a size in the style, so the preview must redraw.
    styleEditor().text->setPlainText(styleEditor().text->toPlainText().replace("900 900", "500 500"));
    EXPECT_NE(Preview(), marker);
}

TEST_F(ArrowStyleEditorTest, SaveWritesCrLfLinesAndLoadRefusesOtherExtensions)
{
    const std::string file = TempFile("Mine.KST");
    styleEditor().openFile(Source("styles/Vekony.KST"));
    styleEditor().fileName = file;
    // The text is set with LF line ends only.
    styleEditor().text->setPlainText("[Right]\nLINES 2 0 0 100 0\nEND");
    ASSERT_TRUE(styleEditor().saveFile());
    std::ifstream in(file, std::ios::binary);
    // The saved file ends every line, the last included, with CRLF.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Right]\r\nLINES 2 0 0 100 0\r\nEND\r\n");

    // A .txt file is refused with a beep and a message, and the editor keeps its earlier file
    // name.
    dialogs.FileNames = {TempFile("notes.txt")};
    styleEditor().loadFile();
    EXPECT_EQ(dialogs.Beeps, 1);
    EXPECT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(styleEditor().fileName, file);
}

TEST_F(ArrowStyleEditorTest, FileDialogsStartInTheStyleFolderAndTheEditorSaysWhatItEdits)
{
    const std::string folder = editor->lexicons->StyleFolder();
    std::filesystem::create_directories(folder);
    // Two nullopts cancel both dialogs; the test only checks where each dialog started.
    dialogs.FileNames = {std::nullopt, std::nullopt};
    styleEditor().loadFile();
    styleEditor().saveFileAs();
    ASSERT_EQ(dialogs.FileDialogs.size(), 2u);
    for (const TFileDialogRequest& request : dialogs.FileDialogs)
        EXPECT_EQ(request.Folder, folder);

    // A style file is named with its path; the puzzle's own style, handed over
    // as a copy the settings dialog deletes, is named as the puzzle's.
    const std::string plain = folder + "Vastag.KST";
    // SafetyStyleName gives the name of the puzzle's copied style. Both files get the same text,
    // so only their names make the labels differ.
    const std::string safety = folder + SafetyStyleName("Alap") + ".KST";
    for (const std::string& file : {plain, safety})
        std::filesystem::copy_file(Source("styles/Alap.KST"), file);
    styleEditor().openFile(plain);
    EXPECT_TRUE(styleEditor().fileLabel->text().contains("Vastag.KST"));
    styleEditor().openFile(safety);
    const QString label = styleEditor().fileLabel->text();
    EXPECT_TRUE(label.contains("(Alap)")) << label.toStdString();
    EXPECT_FALSE(label.contains("_safety_")) << label.toStdString();
}

} // namespace
} // namespace rindo::test
