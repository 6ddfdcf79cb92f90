// rindo-cli export of documents and styles, run as a separate program.
#include "CliRun.h"

#include "base/Cp1250.h"
#include "BuildPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const QString General = QString::fromStdString(buildpaths::SourceDir()) + "/examples/general.kvw";

// Reads in binary mode so the code page 1250 bytes and CRLF line ends reach the test unchanged; a
// file that cannot be opened yields an empty string.
std::string ReadAll(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool Exists(const QString& path) { return std::filesystem::exists(path.toStdString()); }

// Puts CRLF after every line, the last included, so the expected text of a document also ends in
// CRLF.
std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

TEST(DocumentExport, TextFileInCodePage1250)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("general.txt");
    const CliRun run = Cli({"export", General, "-o", out});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const std::string text = ReadAll(out);
    // Code page 1250: ő is F5 and ű is FB, not UTF-8's two bytes.
    EXPECT_NE(text.find("Bevezet\xF5"), std::string::npos);
    EXPECT_NE(text.find("F\xFBszer"), std::string::npos);
    // Blank entries are empty lines between sections. A down clue with no definition keeps its
    // number and the space after it, as in "2. ".
    EXPECT_EQ(rindo::Cp1250ToUtf8(text),
              JoinLines({"Cím", "", "Bevezető", "Vízszintes", "1. Látószerv.", "4. Virágos hely a ház körül.",
                         "8. Patás állat.", "9. Gyümölcs.", "10. Az ég színe.", "12. Fűszer.", "13. Valamire.",
                         "14. Szerkezet.", "16. Végtag.", "18. A fa karja.", "19. Éjszakai kép.",
                         "21. Ravasz állat.", "23. Lángol.", "24. Korszak.", "25. Nagy szoba.", "", "",
                         "Függőleges",
                         "1. Vegyületek.", "2. ", "3. ", "4. ", "5. ", "6. ", "7. ", "11. ", "15. ", "17. ", "18. ",
                         "20. ", "22. ", "", ""}));
}

TEST(DocumentExport, PageWithItsPicturesAndRtfWithTheChosenParts)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("general.html");
    // Exporting to .html writes the page plus a GIF beside it, named after the full page name.
    // --no-solution drops the solution picture, so only the puzzle picture must exist.
    ASSERT_EQ(Cli({"export", General, "-o", page, "--no-solution", "--cell", "40"}).Status, 0);
    EXPECT_TRUE(Exists(page + "_rejtveny.gif"));
    EXPECT_FALSE(Exists(page + "_megfejtes.gif"));
    EXPECT_EQ(ReadAll(page + "_rejtveny.gif").substr(0, 6), "GIF89a");
    // The page refers to its picture by bare file name, so the page and picture load together from
    // any folder.
    EXPECT_NE(ReadAll(page).find("<IMG SRC=\"general.html_rejtveny.gif\">"), std::string::npos);

    const QString rtf = dir.filePath("general.rtf");
    ASSERT_EQ(Cli({"export", General, "-o", rtf, "--no-pictures", "--no-table"}).Status, 0);
    const std::string document = ReadAll(rtf);
    // \pict starts an embedded picture and \trowd a table row in RTF, so neither appears once
    // --no-pictures and --no-table are given.
    EXPECT_EQ(document.find("\\pict"), std::string::npos);
    EXPECT_EQ(document.find("\\trowd"), std::string::npos);
    EXPECT_NE(document.find("{\\b 12.} F\\u369\\'fbszer."), std::string::npos);
}

TEST(DocumentExport, SavesTheStyle)
{
    QTemporaryDir dir;
    const QString style = dir.filePath("general.kvs");
    // With only --style and no -o, export writes just the style file, and info must recognise it
    // as one.
    ASSERT_EQ(Cli({"export", General, "--style", style}).Status, 0);
    const CliRun info = Cli({"info", style});
    EXPECT_NE(info.Out.indexOf("File type: style"), -1) << info.Out.toStdString();
}

TEST(DocumentExport, RefusesWithOneLineAndLeavesNothing)
{
    // Qt notes a missing runtime folder on stderr; give the program one.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QTemporaryDir dir;
    const auto to = [&](const char* name) { return dir.filePath(name); };
    // Status 2 goes with the usage error of giving -o and --style together; the others are status
    // 1, for folders that do not exist and a style file without .kvs.
    const Refusal cases[] = {
        {{"export", General, "-o", to("missing/a.rtf")}, 1, "missing/a.rtf", to("missing/a.rtf")},
        {{"export", General, "-o", to("missing/a.htm")}, 1, "missing/a.htm", to("missing/a.htm")},
        {{"export", General, "-o", to("missing/a.txt")}, 1, "missing/a.txt", to("missing/a.txt")},
        {{"export", General, "--style", to("a.txt")}, 1, "a.txt", to("a.txt")},
        {{"export", General, "--style", to("missing/a.kvs")}, 1, "a.kvs", to("missing/a.kvs")},
        {{"export", General, "-o", to("a.rtf"), "--style", to("a.kvs")}, 2, "--style", to("a.rtf"), "rindo-cli export: "},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
    // After every refusal the temporary folder is still empty: no output and no "missing" folder
    // was created.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // Documents take their headings from the language file.
    QTemporaryDir noLanguage;
    // The extra folder holds no language file, so even a valid text export is refused before
    // writing a.txt.
    ExpectRefused({{"export", General, "-o", to("a.txt")}, 1, "", to("a.txt"),
                   "rindo-cli export: cannot read the language file"},
                  noLanguage.path());
}

} // namespace
