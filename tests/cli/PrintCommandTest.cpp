// rindo-cli print, run as a separate program; the PDF is read back by
// poppler's pdfinfo, pdftotext and pdftoppm.
#include "CliRun.h"

#include "base/Cp1250.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "BuildPaths.h"
#include "InstalledPrograms.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rindo {
namespace {

std::string Output(const std::string& command)
{
    // Runs the command through the shell and collects all of its standard output in 4096-byte
    // reads until fread returns 0. If popen fails the result is empty.
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// One field of pdfinfo's report ("Pages", "Title", ...), whatever the spacing
// after its name.
std::string InfoField(const std::string& pdf, const std::string& name)
{
    // The path is put in single quotes so spaces in it survive the shell. For "Pages:          2"
    // the value starts after the colon and the spaces, giving "2".
    std::istringstream report(Output("pdfinfo '" + pdf + "'"));
    for (std::string line; std::getline(report, line);)
        if (line.rfind(name + ":", 0) == 0) {
            const size_t value = line.find_first_not_of(' ', name.size() + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    // A missing field yields text that no expected value matches, and the failure shows which
    // field was absent.
    return "(no " + name + " field)";
}

// An A4 sheet at 300 pixels per inch: the page the layout is made for.
constexpr int PageWidth = 2480;
// 8.27 inches times 300 gives 2480 pixels, and 11.69 inches gives 3508.
constexpr int PageHeight = 3508;

class PrintCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test reads the PDF back with these poppler programs, so it stops at once when one is
        // not installed.
        for (const char* program : {"pdfinfo", "pdftotext", "pdftoppm"})
            ASSERT_TRUE(programs::Installed(program));
        ASSERT_TRUE(temp.isValid());
        puzzle.FileName = buildpaths::SourceDir() + "/examples/hungarian.kvw";
        ASSERT_TRUE(LoadFromFile(puzzle));
        // Its words are defined in clue squares; this one is numbered as well.
        puzzle.Letter(1, 2)->AcrossDefinition = Utf8ToCp1250("Gyümölcsös épület");
        puzzle.Letter(1, 2)->Number = 0;
        puzzle.PageWidth = PageWidth;
        puzzle.PageHeight = PageHeight;
        // Places item 9, the title, on page 1. Item 2 alone goes on page 2, which gives the two
        // pages the first test expects.
        Place(9, 1, 150, 150, 2000);
        puzzle.PageItems[8].Text = Utf8ToCp1250("Őszi rejtvény");
        Place(1, 1, 150, 600, 1000, 1000);
        Place(6, 1, 150, 1800, 2000);
        Place(2, 2, 150, 150, 900, 900);
        file = Path("layout.kvw");
        ASSERT_TRUE(SaveToFile(puzzle, file, ftPuzzle));
    }
    void Place(int n, int page, int left, int top, int width, int height = 0)
    {
        // n counts from 1, so Place(9, ...) sets PageItems[8]. Height is 0 unless one is given.
        TPageItem& item = puzzle.PageItems[size_t(n - 1)];
        item.Page = page;
        item.Left = left;
        item.Top = top;
        item.Width = width;
        item.Height = height;
    }
    std::string Path(const char* name) const { return temp.filePath(name).toStdString(); }
    CliRun Print(const QStringList& more) const
    {
        // Every print run is given the build's data folder as its second argument.
        return Cli(QStringList{"print", QString::fromStdString(file)} + more, QString::fromStdString(buildpaths::DataDir()));
    }

    QTemporaryDir temp;
    TRindo puzzle;
    std::string file;
};

// Gray pixels of a binary PGM file.
struct TGrayImage {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels;
    // Counts pixels darker than 128 in the half-open rectangle, clipped to the image. A rectangle
    // outside the image counts 0.
    int DarkIn(int left, int top, int right, int bottom) const
    {
        int dark = 0;
        for (int y = std::max(0, top); y < std::min(Height, bottom); ++y)
            for (int x = std::max(0, left); x < std::min(Width, right); ++x)
                dark += Pixels[size_t(y * Width + x)] < 128;
        return dark;
    }
};

TGrayImage ReadPgm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    TGrayImage image;
    in >> magic >> image.Width >> image.Height >> maximum;
    in.get();
    image.Pixels.resize(size_t(image.Width * image.Height));
    in.read(reinterpret_cast<char*>(image.Pixels.data()), std::streamsize(image.Pixels.size()));
    return image;
}

TEST_F(PrintCommand, OneA4SheetPerUsedPageWithTitleDefinitionsAndGrid)
{
    const std::string pdf = Path("out.pdf");
    const CliRun run = Print({"-o", QString::fromStdString(pdf)});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();

    EXPECT_EQ(InfoField(pdf, "Pages"), "2");
    // 2480 by 3508 pixels at 300 per inch come out as 595 by 842 points, A4.
    EXPECT_EQ(InfoField(pdf, "Page size"), "595 x 842 pts (A4)");
    EXPECT_EQ(InfoField(pdf, "Title"), "Őszi rejtvény");

    const std::string text = Output("pdftotext -f 1 -l 1 '" + pdf + "' -");
    for (const char* expected : {"Őszi", "rejtvény", "Vízszintes", "Gyümölcsös", "épület"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;

    // At 30 pixels per inch a printer pixel is a tenth of a pixel: the grid
    // (snapped to 9 × 111 + 1 by 7 × 111 + 1) lies from (15, 60) to (115, 138).
    Output("pdftoppm -gray -r 30 -f 1 -l 1 '" + pdf + "' '" + Path("page") + "'");
    const TGrayImage page = ReadPgm(Path("page-1.pgm"));
    // 2480 printer pixels at one tenth the resolution give 248.
    ASSERT_EQ(page.Width, 248);
    // The rectangle lies one pixel inside the grid's bounds, so antialiased edges do not decide
    // the count.
    EXPECT_GT(page.DarkIn(16, 61, 114, 137), 400); // lines, black squares, letters
    EXPECT_EQ(page.DarkIn(130, 60, 248, 170), 0);  // beside it: empty paper
}

TEST_F(PrintCommand, APrinterStyleBringsItsOwnLayout)
{
    TRindo style;
    style.PageWidth = PageWidth;
    style.PageHeight = PageHeight;
    // Only item 2 is placed in the style, so the printout has one page whatever the puzzle file
    // itself places.
    style.PageItems[1].Page = 1; // the solution grid alone
    style.PageItems[1].Left = 100;
    style.PageItems[1].Top = 100;
    style.PageItems[1].Width = 600;
    style.PageItems[1].Height = 600;
    const std::string kvp = Path("alone.kvp");
    ASSERT_TRUE(SaveToFile(style, kvp, ftPrinterStyle));
    const std::string pdf = Path("styled.pdf");
    const CliRun run = Print({"-o", QString::fromStdString(pdf), "--printer-style", QString::fromStdString(kvp)});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(InfoField(pdf, "Pages"), "1");
    // The solution view shows the letters, nothing else is printed.
    const std::string text = Output("pdftotext '" + pdf + "' -");
    // pdftotext puts spaces between the grid's letters, one per square.
    EXPECT_NE(text.find("S Z E G E D"), std::string::npos) << text;
    EXPECT_EQ(text.find("Vízszintes"), std::string::npos) << text;
}

TEST_F(PrintCommand, RefusesWithOneLineAndWritesNothing)
{
    const QString pdf = QString::fromStdString(Path("never.pdf")), png = QString::fromStdString(Path("out.png"));
    const QString layout = QString::fromStdString(file);
    const QString unplaced = QString::fromStdString(buildpaths::SourceDir()) + "/examples/hungarian.kvw";
    // Refused: an output that is not a .pdf, a puzzle file given as printer style, and the example
    // file with no page item placed.
    const Refusal cases[] = {
        {{"print", layout, "-o", png}, 1, "pdf", png},
        {{"print", layout, "-o", pdf, "--printer-style", layout}, 1, "not a printer style", pdf},
        {{"print", unplaced, "-o", pdf}, 1, "no object", pdf}, // a puzzle with nothing placed
    };
    for (const Refusal& c : cases)
        ExpectRefused(c, QString::fromStdString(buildpaths::DataDir()));
}

} // namespace
} // namespace rindo
