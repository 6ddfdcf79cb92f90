// The definition lists and the grid table of the RTF document as LibreOffice
// lays them out and poppler reads them back: every list mode and combination,
// a puzzle with words in one direction only, squares without a record and a
// clue square holding two clues.
#include "CliRun.h"
#include "ToolRun.h"

#include "base/Cp1250.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

using rindo::TRindo;

struct TDefinition {
    int x, y;
    bool across;
    const char* utf8;
};

// Texts that start with a letter and with a digit: a reader takes either into
// a control word written right before it.
const TDefinition BothDirections[] = {
    {0, 0, true, "Alma fája"},  {0, 0, false, "3 kismalac"}, {4, 0, false, "Őszi levél"},
    {0, 4, true, "12 hónap"},   {2, 0, false, "Kék madár"},  {6, 0, false, "Zöld erdő"},
    {0, 2, true, "Vízi sport"}, {0, 6, true, "Nagy hegy"},
};
const TDefinition AcrossOnly[] = {{0, 0, true, "Alma fája"}, {0, 2, true, "12 hónap"}};

// Words in the even rows (and in the even columns when down words are wanted);
// every other square is black. Every word reads differently.
void LayWords(TRindo& r, int width, int height, bool down)
{
    r.NewPuzzle(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (y % 2 == 0 || (down && x % 2 == 0))
                r.Letter(x, y)->Letter = char('A' + (x + 3 * y) % 26);
            else
                r.SetCellKind(x, y, rindo::ckBlack);
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            r.UpdateWordStarts(x, y);
}

// The starts at (0, 0), (4, 0) and (0, 4) are left out of the numbering: their
// words go to the Italian lists and the word list, the others are numbered.
void LayListPuzzle(TRindo& r, bool oneDirection)
{
    LayWords(r, 7, oneDirection ? 3 : 7, !oneDirection);
    using TDefinitions = std::span<const TDefinition>;
    const TDefinitions definitions = oneDirection ? TDefinitions(AcrossOnly) : TDefinitions(BothDirections);
    for (const TDefinition& d : definitions) {
        rindo::TNBetu& square = *r.Letter(d.x, d.y);
        (d.across ? square.AcrossDefinition : square.DownDefinition) = rindo::Utf8ToCp1250(d.utf8);
    }
    if (!oneDirection)
        for (const auto& [x, y] : {std::pair(0, 0), std::pair(4, 0), std::pair(0, 4)})
            r.Letter(x, y)->Number = -1;
    r.Renumber(-1, -1);
}

struct TListCase {
    const char* Name;
    bool General, Italian, Combined;
    int AcrossMode, DownMode;
    bool Words, OneDirection;
};

const TListCase ListCases[] = {
    {"numbered", true, false, false, 0, 0, false, false},
    {"one-direction", true, false, false, 0, 0, false, true},
    {"italian-0-0", false, true, false, 0, 0, false, false},
    {"italian-1-1", false, true, false, 1, 1, false, false},
    {"italian-2-2", false, true, false, 2, 2, false, false},
    {"italian-2-1", false, true, false, 2, 1, false, false},
    {"italian-combined", false, true, true, 0, 0, false, false},
    {"numbered-combined", true, true, true, 0, 0, false, false},
    {"numbered-italian-2-0", true, true, false, 2, 0, false, false},
    {"word-list", false, false, false, 0, 0, true, false},
    {"everything", true, true, false, 1, 2, true, false},
};

void Apply(const TListCase& c, TRindo& r)
{
    r.TypeGeneral = c.General;
    r.TypeItalian = c.Italian;
    r.ItalianCombined = c.Combined;
    r.ItalianAcrossMode = c.AcrossMode;
    r.ItalianDownMode = c.DownMode;
    r.TypeWordList = c.Words;
}

// The texts of the lists the document holds, in its order: numbered across and
// down, Italian (combined, or rows then columns), the word list.
std::vector<std::string> ExpectedTexts(const TRindo& r)
{
    std::vector<const std::vector<std::string>*> lists;
    if (r.TypeGeneral)
        lists.insert(lists.end(), {&r.AcrossList, &r.DownList});
    if (r.TypeItalian && r.ItalianCombined)
        lists.push_back(&r.ItalianAll);
    if (r.TypeItalian && !r.ItalianCombined)
        lists.insert(lists.end(), {&r.ItalianAcross, &r.ItalianDown});
    if (r.TypeWordList)
        lists.push_back(&r.WordList);
    std::vector<std::string> texts;
    for (const auto* list : lists)
        for (const std::string& entry : *list)
            texts.push_back(rindo::Cp1250ToUtf8(entry.substr(entry.find('|') + 1)));
    return texts;
}

QString Saved(TRindo& r, const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name + ".kvw");
    EXPECT_TRUE(rindo::SaveToFile(r, path.toStdString(), rindo::ftPuzzle)) << name.toStdString();
    return path;
}

TEST(RtfConsumer, LibreOfficeShowsEveryListWholeInOrder)
{
    QTemporaryDir dir;
    QStringList documents;
    std::map<QString, std::vector<std::string>> expected;
    for (const TListCase& c : ListCases) {
        TRindo r;
        LayListPuzzle(r, c.OneDirection);
        Apply(c, r);
        const QString document = dir.filePath(QString(c.Name) + ".rtf");
        ASSERT_EQ(Cli({"export", Saved(r, dir, c.Name), "-o", document, "--no-pictures", "--no-table"}).Status, 0);
        documents << document;
        r.BuildClueLists(); // the same lists the export built, in the same order
        expected[c.Name] = ExpectedTexts(r);
        ASSERT_FALSE(expected[c.Name].empty()) << c.Name;
    }
    ConvertToPdf(dir.path(), documents);

    for (const auto& [name, texts] : expected) {
        // Lines broken by the page become blanks again.
        const QString text = PdfText(dir.filePath(name + ".pdf")).simplified();
        qsizetype from = 0;
        for (const std::string& definition : texts) {
            const QString wanted = QString::fromStdString(definition);
            const qsizetype at = text.indexOf(wanted, from);
            EXPECT_GE(at, 0) << name.toStdString() << ": " << definition << " after " << from << " in\n"
                             << text.toStdString();
            if (at >= 0)
                from = at + wanted.size();
        }
    }
}

// The centre of every word poppler finds on the page, by its text.
std::map<QString, double> WordCentres(const QString& pdf)
{
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::map<QString, double> centres;
    for (const auto& m : word.globalMatch(PdfText(pdf, {"-bbox"})))
        centres[m.captured(3)] = (m.captured(1).toDouble() + m.captured(2).toDouble()) / 2;
    return centres;
}

TEST(RtfConsumer, LibreOfficeKeepsTheTableSquaresInTheirColumns)
{
    // Row 0 has an empty square (kind 0, as from an ipuz null cell) at column
    // 2; row 1 is full; row 2 holds a clue square of two clues and empty squares.
    TRindo r;
    r.NewPuzzle(10, 3);
    for (int x = 0; x < 10; ++x) {
        r.Letter(x, 0)->Letter = char('A' + x);
        r.Letter(x, 1)->Letter = char('K' + x);
        r.SetCellKind(x, 2, rindo::ckEmpty);
    }
    r.SetCellKind(2, 0, rindo::ckEmpty);
    r.SetCellKind(0, 2, rindo::ckClue);
    r.Cell(0, 2).As<rindo::TClueSquare>()->Text = rindo::Utf8ToCp1250("Állat\r\nhangja\r\n-\r\nVízi\r\nmadár");
    QTemporaryDir dir;
    const QString document = dir.filePath("table.rtf");
    ASSERT_EQ(Cli({"export", Saved(r, dir, "table"), "-o", document, "--no-pictures", "--no-texts"}).Status, 0);
    ConvertToPdf(dir.path(), {document});
    const QString pdf = dir.filePath("table.pdf");

    // The clue square grows to its five lines. (A line of just "-" reads as a
    // hyphenation to pdftotext, which drops it: the words are looked for.)
    const QString text = PdfText(pdf).simplified();
    qsizetype from = 0;
    for (const char* word : {"Állat", "hangja", "Vízi", "madár"}) {
        const qsizetype at = text.indexOf(QString::fromUtf8(word), from);
        EXPECT_GE(at, 0) << word << " after " << from << " in\n" << text.toStdString();
        from = std::max(from, at);
    }

    // Each letter of row 0 stands above the letter of row 1 in its column.
    const std::map<QString, double> centres = WordCentres(pdf);
    ASSERT_TRUE(centres.contains("K") && centres.contains("L")) << text.toStdString();
    const double cell = centres.at("L") - centres.at("K");
    ASSERT_GT(cell, 10);
    for (int x = 0; x < 10; ++x) {
        if (x == 2)
            continue;
        const QString letter(QChar('A' + x));
        const QString below(QChar('K' + x));
        ASSERT_TRUE(centres.contains(letter) && centres.contains(below)) << x;
        EXPECT_NEAR(centres.at(letter), centres.at(below), cell / 4) << letter.toStdString();
    }
}

} // namespace
