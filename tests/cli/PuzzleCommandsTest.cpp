// rindo-cli new, info and convert, run as a separate program.
#include "base/Scramble.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CliRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

QJsonObject InfoJson(const QString& file)
{
    // EXPECT rather than ASSERT, since an ASSERT cannot return a value. On failure the test goes
    // on with the empty object that fromJson gives.
    const CliRun run = Cli({"info", file, "--json"});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.Out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(doc.isObject());
    return doc.object();
}

// A 2.1 puzzle of 3 x 3 black squares with one clue square, laid out by hand.
void WriteVersion21Puzzle(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    rindo::ScrambleContext ctx;
    ctx.scramble = false;
    // The header and the seed are written unscrambled. The seed then seeds the key, and everything
    // after it is scrambled, so the order of these calls must stay.
    rindo::WriteScrambledString(ctx, f, "Pelko's Rindo ver. 2.1 File\r\n");
    rindo::WriteScrambledInt32(ctx, f, 987654);
    ctx.key.Seed(987654);
    ctx.scramble = true;
    auto byte = [&](uint8_t b) { rindo::WriteScrambledByte(ctx, f, b); };
    auto int32 = [&](int32_t v) { rindo::WriteScrambledInt32(ctx, f, v); };
    auto text = [&](const std::string& s) { rindo::WriteScrambledString(ctx, f, s); };
    int32(0);
    for (uint8_t b : {1, 0, 0})
        byte(b);
    for (int32_t v : {0, 0, 0, 0})
        int32(v);
    for (uint8_t b : {0, 0, 0})
        byte(b);
    text("EXTRA");
    for (uint8_t b : {1, 0, 1})
        byte(b);
    for (int32_t v : {3, 3, 0xFFFFFF, 10, 30, 3})
        int32(v);
    for (int i = 0; i < 5; ++i)
        text("old");
    int32(0);
    int32(0);
    for (int size : {5, 4}) { // letter and number sizes as divisors
        text("Times New Roman CE");
        int32(0);
        int32(size);
    }
    text("Times New Roman CE");
    int32(4); // marker size
    for (int32_t v : {0, 0, 0})
        int32(v);
    text("Times New Roman CE");
    int32(0);
    byte(5);
    for (uint8_t b : {0, 1, 0, 2, 1, 0, 1, 1})
        byte(b);
    // Squares are written row by row, so square 4 is (1, 1), the centre. It is the clue whose text
    // brings CR LF, a quote and a backslash through conversion and JSON; the other eight are
    // black.
    for (int square = 0; square < 9; ++square) {
        if (square == 4) {
            byte(2);
            text("K\xF5\r\nfa\"\\");
            text("");
            int32(-1);
            for (uint8_t b : {0, 2, 1, 1})
                byte(b);
        } else {
            byte(3);
            byte(0);
        }
    }
    int32(1);
    int32(1);
    int32(-1);
    int32(-1);
    // The old format has eight page items. The converted file has ten, and the test reads the
    // eighth's text.
    for (int item = 0; item < 8; ++item) {
        for (int32_t v : {0, 0, 0, 0, 0})
            int32(v);
        text("item");
        text("Arial");
        int32(10);
        int32(0);
        byte(1);
        byte(0);
    }
    std::fclose(f);
}

// The complete key set of info --json for a puzzle. Both lists are sorted before they are
// compared, so order does not matter, but a missing or extra key fails.
const char* const ExpectedKeys[] = {
    "FileType", "Header", "TypeGeneral", "TypeItalian", "ItalianCombined", "ItalianAcrossMode",
    "ItalianDownMode", "RowLabelStyle", "ColumnLabelStyle", "TypeWordList", "WordListSorted",
    "WordListCapitals", "WordListExtra", "CapitalInitial", "AllCapitals", "FullStop", "SolutionView", "Width",
    "Height", "BackgroundColor", "StyleName", "ArrowStyle", "ThinLine", "ThickLine", "DashCount", "BlackColor",
    "LineColor", "LetterFont", "LetterSize", "LetterColor", "NumberFont", "NumberSize", "NumberColor",
    "MarkFont", "MarkSize", "ArrowColor", "MarkColor", "CircleColor", "ClueFont", "ClueColor", "ClueRows",
    "NextMarkNumber", "NextCircleNumber", "LexiconWeightsText", "PageWidth", "PageHeight", "PageItems",
    "Cells", "AcrossList", "DownList", "ItalianAcross", "ItalianDown", "ItalianAll", "WordList",
};

} // namespace

TEST(CliPuzzleCommands, NewPuzzleShowsInJson)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("new.kvw");
    const CliRun made = Cli({"new", "7", "5", "-o", file});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();

    const QJsonObject info = InfoJson(file);
    QStringList expected;
    for (const char* key : ExpectedKeys)
        expected << key;
    QStringList keys = info.keys();
    keys.sort();
    expected.sort();
    EXPECT_EQ(keys, expected);

    EXPECT_EQ(info["FileType"].toString(), "puzzle");
    EXPECT_EQ(info["Header"].toString(), "Pelko's Rindo ver. 3.0_File");
    EXPECT_EQ(info["Width"].toInt(), 7);
    EXPECT_EQ(info["StyleName"].toString(), "Alap");
    // A new puzzle gets the default style's settings, which these values pin.
    EXPECT_EQ(info["SolutionView"].toArray(), (QJsonArray{0, 1, 0, 2, 1, 0, 1, 1}));
    const QJsonArray items = info["PageItems"].toArray();
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items[8].toObject()["FontSize"].toInt(), 32);
    EXPECT_TRUE(items[0].toObject().contains("NewLine"));

    const QJsonArray rows = info["Cells"].toArray();
    ASSERT_EQ(rows.size(), 5);
    ASSERT_EQ(rows[0].toArray().size(), 7);
    // The corner square of a blank grid starts an across word and carries number 1; its letter is
    // a space.
    const QJsonObject corner = rows[0].toArray()[0].toObject();
    EXPECT_EQ(corner["Kind"].toInt(), 1);
    EXPECT_EQ(corner["Letter"].toString(), " ");
    EXPECT_EQ(corner["Letter2"].toString(), "");
    EXPECT_EQ(corner["Borders"].toArray().size(), 4);
    EXPECT_EQ(corner["Borders"].toArray()[0].toArray(), (QJsonArray{0, 0}));
    EXPECT_EQ(corner["AcrossStart"].toInt(), 1);
    EXPECT_EQ(corner["Number"].toInt(), 1);
}

// Writes text into a file of dir and returns its path.
QString TextFile(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}

TEST(CliPuzzleCommands, NewGridLaysOutBlackSquaresLettersAndWordStarts)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("grid.kvw");
    // '#' marks a black square, '.' an empty one, and a letter is fixed and upper-cased. CRLF
    // endings are accepted.
    const QString grid = TextFile(dir, "grid.txt", "#.a..\r\n.....\r\n..#..\r\n.....\r\n");
    const CliRun made = Cli({"new", "--grid", grid, "-o", file});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    const QJsonObject info = InfoJson(file);
    EXPECT_EQ(info["Width"].toInt(), 5);
    EXPECT_EQ(info["Height"].toInt(), 4);
    const QJsonArray rows = info["Cells"].toArray();
    const auto cell = [&rows](int x, int y) { return rows[y].toArray()[x].toObject(); };
    EXPECT_EQ(cell(0, 0)["Kind"].toInt(), 3) << "black";
    EXPECT_EQ(cell(2, 2)["Kind"].toInt(), 3);
    EXPECT_EQ(cell(2, 0)["Letter"].toString(), "A") << "a fixed letter, upper-cased";
    EXPECT_EQ(cell(3, 0)["Letter"].toString(), " ");
    EXPECT_EQ(cell(1, 0)["AcrossStart"].toInt(), 1) << "a word starts after the black square";
    EXPECT_EQ(cell(0, 1)["DownStart"].toInt(), 1);
    // (2, 3) has the black (2, 2) above and the grid's edge below, so its down run is one square
    // long and starts no word.
    EXPECT_EQ(cell(2, 3)["DownStart"].toInt(), 0) << "a single square below a black one is no word";
    EXPECT_EQ(cell(3, 2)["AcrossStart"].toInt(), 1);
}

TEST(CliPuzzleCommands, NewGridRefusesABadGridWithOneLineNamingTheFault)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.kvw");
    const auto grid = [&](const char* name, const QByteArray& text) {
        return QStringList{"new", "--grid", TextFile(dir, name, text), "-o", out};
    };
    const Refusal cases[] = {
        {grid("ragged.txt", "....\n...\n....\n....\n"), 1, "row 2 has 3 squares, row 1 has 4", out},
        {grid("unknown.txt", "....\n..x.\n.?..\n....\n"), 1, "row 3, column 2: '?'", out},
        {grid("short.txt", "...\n...\n...\n"), 1, "3 rows", out},
        {grid("empty.txt", ""), 1, "0 rows", out},
        {grid("wide.txt", (QByteArray(51, '.') + "\n").repeated(4)), 1, "51 columns", out},
        {{"new", "--grid", dir.filePath("missing.txt"), "-o", out}, 1, "missing.txt", out},
        // A size and a grid exclude each other.
        {{"new", "5", "5", "--grid", dir.filePath("wide.txt"), "-o", out}, 2, "--grid", out},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
}

TEST(CliPuzzleCommands, ConvertsAVersion21FileToTheCurrentFormat)
{
    QTemporaryDir dir;
    const QString old = dir.filePath("old.kvw");
    WriteVersion21Puzzle(old.toStdString());
    const QString converted = dir.filePath("new.kvw");
    // Conversion must carry the settings, the clue's text and arrows, and the page items across. A
    // second conversion to a style then replaces the clue's text with "Clue".
    const CliRun run = Cli({"convert", old, converted});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();

    const QJsonObject info = InfoJson(converted);
    EXPECT_EQ(info["Header"].toString(), "Pelko's Rindo ver. 3.0_File");
    EXPECT_EQ(info["LetterSize"].toInt(), 800);
    EXPECT_EQ(info["NumberSize"].toInt(), 250);
    EXPECT_EQ(info["WordListExtra"].toString(), "EXTRA");
    const QJsonObject clue = info["Cells"].toArray()[1].toArray()[1].toObject();
    EXPECT_EQ(clue["Kind"].toInt(), 2);
    EXPECT_EQ(clue["Text"].toString(), QString::fromUtf8("K\u0151\r\nfa\"\\"));
    EXPECT_EQ(clue["Arrows"].toInt(), 2);
    ASSERT_EQ(info["PageItems"].toArray().size(), 10);
    EXPECT_EQ(info["PageItems"].toArray()[7].toObject()["Text"].toString(), "item");

    const QString style = dir.filePath("look.kvs");
    ASSERT_EQ(Cli({"convert", converted, style, "--type", "style"}).Status, 0);
    const QJsonObject styleInfo = InfoJson(style);
    EXPECT_EQ(styleInfo["FileType"].toString(), "style");
    EXPECT_EQ(styleInfo["Cells"].toArray()[1].toArray()[1].toObject()["Text"].toString(), "Clue");
}

TEST(CliPuzzleCommands, FailuresExitWithStatusAndOneLine)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.kvw");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the literal holds null bytes, and a plain C-string write
        // would stop at the first one. The header is valid but what follows is not.
        f.write("\x1d\0\0\0Pelko's Rindo ver. 3.0_File\r\nnot really", 43);
    }
    const QString out = dir.filePath("out.kvw");
    // Unreadable or missing input exits with 1. Bad arguments (an unknown --type, sizes 3 and 51,
    // no --output) exit with 2, and their line starts with the command's name.
    const Refusal cases[] = {
        {{"info", dir.filePath("missing.kvw")}, 1, "missing.kvw"},
        {{"info", garbage, "--json"}, 1, "garbage.kvw"},
        {{"convert", garbage, out}, 1, "garbage.kvw", out},
        {{"convert", garbage, out, "--type", "poster"}, 2, "poster", out, "rindo-cli convert: "},
        {{"new", "3", "5", "-o", dir.filePath("small.kvw")}, 2, "3", dir.filePath("small.kvw"), "rindo-cli new: "},
        {{"new", "5", "51", "-o", dir.filePath("big.kvw")}, 2, "51", dir.filePath("big.kvw"), "rindo-cli new: "},
        {{"new", "5", "5"}, 2, "--output", {}, "rindo-cli new: "},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
}

TEST(CliPuzzleCommands, OutputThatIsNoRegularFileIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    // A folder given as output is refused with status 1 and is still a folder afterwards.
    ExpectRefused({{"new", "5", "5", "-o", folder}, 1, "not a regular file"});
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(CliPuzzleCommands, SummaryShowsSizeAndGrid)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.kvw");
    ASSERT_EQ(Cli({"new", "4", "6", "-o", file}).Status, 0);
    const CliRun run = Cli({"info", file});
    ASSERT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.contains("File type: puzzle\n"));
    EXPECT_TRUE(run.Out.contains("Size: 4 x 6\n"));
    // A 4-wide row of empty squares prints as four "_" with spaces between them.
    EXPECT_TRUE(run.Out.contains("\n  _ _ _ _ \n"));
}
