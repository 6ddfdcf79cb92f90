// The documents of rindo-cli export as their real readers see them: the RTF
// converted by LibreOffice and read back by poppler, the HTML page loaded by
// headless Chromium. Each reader runs once per test with a fresh profile.
#include "CliRun.h"
#include "ToolRun.h"

#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "BuildPaths.h"
#include "InstalledPrograms.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString General = QString::fromStdString(buildpaths::SourceDir()) + "/examples/general.kvw";
const QString Hungarian = QString::fromStdString(buildpaths::SourceDir()) + "/examples/hungarian.kvw";

// Whether some size × size block of the picture is all dark: a black square of
// the puzzle, which no text of the page makes.
bool HasDarkBlock(const QImage& image, int size)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int top = 0; top + size <= grey.height(); top += size / 2)
        for (int left = 0; left + size <= grey.width(); left += size / 2) {
            bool dark = true;
            for (int y = top; dark && y < top + size; ++y)
                for (int x = left; dark && x < left + size; ++x)
                    dark = grey.constScanLine(y)[x] < 60;
            if (dark)
                return true;
        }
    return false;
}

TEST(DocumentConsumers, LibreOfficeReadsTheRtf)
{
    for (const char* program : {"soffice", "pdftotext", "pdftoppm"})
        ASSERT_TRUE(programs::Installed(program));
    QTemporaryDir dir;
    const QString full = dir.filePath("full.rtf");
    const QString pictures = dir.filePath("pictures.rtf");
    ASSERT_EQ(Cli({"export", General, "-o", full}).Status, 0);
    ASSERT_EQ(Cli({"export", General, "-o", pictures, "--no-table", "--no-texts"}).Status, 0);
    const QString clues = dir.filePath("clues.rtf");
    ASSERT_EQ(Cli({"export", Hungarian, "-o", clues, "--no-pictures"}).Status, 0);
    ConvertToPdf(dir.path(), {full, pictures, clues});

    const QString text = PdfText(dir.filePath("full.pdf"));
    for (const char* expected :
         {"Cím", "Bevezető", "Vízszintes", "Függőleges", "Fűszer.", "Virágos hely a ház körül."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    for (int n = 1; n <= 25; ++n)
        EXPECT_TRUE(text.contains(QString("%1.").arg(n))) << n;

    // The clue squares of the table: ő and ű are not letters of the table's Western font.
    const QString table = PdfText(dir.filePath("clues.pdf"));
    for (const char* expected : {"Időmérő", "Gyümölcsház", "Újságoldal"})
        EXPECT_TRUE(table.contains(QString::fromUtf8(expected))) << expected << "\n" << table.toStdString();

    // The pictures alone: the puzzle with its numbers, the solution with its
    // letters, and black squares on the rendered page.
    const QString drawn = PdfText(dir.filePath("pictures.pdf"));
    EXPECT_TRUE(drawn.contains("25")) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QString::fromUtf8("Á"))) << drawn.toStdString();
    RunTool("pdftoppm", {"-r", "50", "-png", "-f", "1", "-l", "1", dir.filePath("pictures.pdf"), dir.filePath("page")});
    const QStringList pages = QDir(dir.path()).entryList({"page*.png"});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(HasDarkBlock(QImage(dir.filePath(pages.front())), 12));
}

TEST(DocumentConsumers, ChromiumShowsThePage)
{
    ASSERT_TRUE(programs::Installed("chromium"));
    QTemporaryDir dir;
    // A title that would run a script if it were written as markup.
    rindo::TRindo puzzle;
    puzzle.FileName = General.toStdString();
    ASSERT_TRUE(rindo::LoadFromFile(puzzle));
    puzzle.PageItems[8].Text = "C\xEDm <script>document.body.id='injected'</script> & <b>";
    const QString source = dir.filePath("script.kvw");
    ASSERT_TRUE(rindo::SaveToFile(puzzle, source.toStdString(), rindo::ftPuzzle));
    const QString page = dir.filePath("general.htm");
    ASSERT_EQ(Cli({"export", source, "-o", page}).Status, 0);

    const QStringList browser = {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                                 "--disable-background-networking", "--disable-component-update", "--disable-sync"};
    const QString dom = QString::fromUtf8(
        RunTool("chromium", browser + QStringList{"--user-data-dir=" + dir.filePath("dom-profile"), "--dump-dom",
                                              "file://" + page}));
    EXPECT_TRUE(dom.contains(QString::fromUtf8(
        "<h1>Cím &lt;script&gt;document.body.id='injected'&lt;/script&gt; &amp; &lt;b&gt;</h1>")))
        << dom.toStdString();
    EXPECT_FALSE(dom.contains("id=\"injected\""));
    for (const char* expected : {"Bevezető", "Függőleges", "<b>12.</b> Fűszer.", "Megfejtés"})
        EXPECT_TRUE(dom.contains(QString::fromUtf8(expected))) << expected;

    const QString shot = dir.filePath("page.png");
    RunTool("chromium", browser + QStringList{"--user-data-dir=" + dir.filePath("shot-profile"),
                                              "--window-size=800,1200", "--screenshot=" + shot, "file://" + page});
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    // Both pictures loaded: black squares above and below the solution heading.
    EXPECT_TRUE(HasDarkBlock(image.copy(0, 0, 800, 400), 20));
    EXPECT_TRUE(HasDarkBlock(image.copy(0, 550, 800, 650), 20));
}

} // namespace
