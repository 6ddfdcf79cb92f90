// rindo-cli fill and suggest on a puzzle and a lexicon of a throw-away data folder.
#include "CliRun.h"

#include "base/Cp1250.h"
#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "BuildPaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Each test gets a fresh temporary folder used as the data folder of every rindo-cli run. It holds
// the language file, a lexicon and the puzzles the tests write.
class FillCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language file must be in the data folder before any rindo-cli command runs there.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(buildpaths::DataDir()) + "/KVINDO3.LNG", dir_.filePath("KVINDO3.LNG")));
        // The lexicon is created empty here and filled by the import below, which targets index 0.
        ASSERT_EQ(Cli({"lexicon", "create", "Betűk"}).status, 0);
        // Every three-letter word of A and B, the B words without a definition.
        QFile words(dir_.filePath("words.txt"));
        ASSERT_TRUE(words.open(QIODevice::WriteOnly));
        // Lines of A words carry tab-separated "def" fields, and lines of B words carry only the
        // word. That splits the eight words into four with a definition and four without.
        for (const char* w : {"AAA", "AAB", "ABA", "ABB", "BAA", "BAB", "BBA", "BBB"})
            words.write(QByteArray(w) + (w[0] == 'A' ? "\tdef\t\n" : "\n"));
        words.close();
        ASSERT_EQ(Cli({"lexicon", "import", words.fileName(), "--into", "0"}).status, 0);
    }

    // Hides the free Cli so every run in the fixture uses this test's data folder.
    CliTextRun Cli(const QStringList& args) { return CliText(args, dir_.path()); }

    // A 3 x 3 ring of four words around a black square; rows as in the puzzle
    // ('.' empty, '#' black).
    QString Ring(const char* row0)
    {
        rindo::TRindo r;
        r.NewPuzzle(3, 3);
        // The centre is its own mirror square, so a single black square results, leaving two
        // across and two down slots of three letters around it.
        r.SetKindSymmetric(1, 1, rindo::ckBlack);
        for (int x = 0; x < 3; ++x)
            if (row0[x] != '.')
                r.Letter(x, 0)->Letter = row0[x];
        // Numbers the slots after the letters are placed so the saved puzzle holds numbered words
        // for fill and suggest.
        r.Renumber(-1, -1);
        // Each call overwrites the same ring.kvw, so a test uses the path from its latest call.
        const QString path = dir_.filePath("ring.kvw");
        EXPECT_TRUE(SaveToFile(r, path.toStdString(), rindo::ftPuzzle));
        return path;
    }

    // Reads the grid row by row, writing the letter of each letter square and '#' for every other
    // square.
    static std::vector<std::string> Rows(rindo::TRindo& r)
    {
        std::vector<std::string> rows;
        for (int y = 0; y < r.Height; ++y) {
            std::string row;
            for (int x = 0; x < r.Width; ++x)
                row += r.IsLetter(x, y) ? r.Letter(x, y)->Letter : '#';
            rows.push_back(row);
        }
        return rows;
    }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(FillCommand, FillsTheRingAndSavesWordsWithDefinitions)
{
    const QString out = dir_.filePath("out.kvw");
    // From the middle of the top word: the fill starts at its first square.
    const CliTextRun run = Cli({"fill", Ring("..."), "--at", "1,0", "--dir", "across", "--no-random", "-o", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("complete: 4 of 4 slots filled in ")) << run.out.toStdString();

    rindo::TRindo r;
    r.NewPuzzle(3, 3);
    // The loaded file sets the real size; the 3 x 3 puzzle only gives the object a valid start.
    r.FileName = out.toStdString();
    ASSERT_TRUE(LoadFromFile(r));
    // In file order AAA comes first; the column takes the next entry.
    EXPECT_EQ(Rows(r), (std::vector<std::string>{"AAA", "A#B", "BAA"}));
    // A saved definition holds the lexicon text, the word in braces and the lexicon name. BAA came
    // from a line with no definition, so its definition starts at the brace.
    EXPECT_EQ(rindo::Cp1250ToUtf8(r.Letter(0, 0)->AcrossDefinition), "def{AAA}‹Betűk›");
    EXPECT_EQ(rindo::Cp1250ToUtf8(r.Letter(0, 2)->AcrossDefinition), "{BAA}‹Betűk›");
}

TEST_F(FillCommand, OptionsLimitTheWordsAndAnImpossibleFillIsReported)
{
    const QString out = dir_.filePath("out.kvw");
    const CliTextRun run = Cli({"fill", Ring("..."), "--at", "0,0", "--dir", "down", "--with-def", "--seed", "3", "-o", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("complete: 4 of 4 slots filled")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("(seed 3)"));
    rindo::TRindo r;
    r.NewPuzzle(3, 3);
    r.FileName = out.toStdString();
    ASSERT_TRUE(LoadFromFile(r));
    // With --with-def only the four A words qualify, so every slot's definition starts with
    // "def{A". Each tuple picks a slot's first square and whether its across or down definition is
    // checked.
    for (const auto& [x, y, definition] : {std::tuple{0, 0, &rindo::TNBetu::AcrossDefinition},
                                           std::tuple{0, 0, &rindo::TNBetu::DownDefinition},
                                           std::tuple{2, 0, &rindo::TNBetu::DownDefinition},
                                           std::tuple{0, 2, &rindo::TNBetu::AcrossDefinition}})
        EXPECT_EQ((r.Letter(x, y)->*definition).substr(0, 5), "def{A") << x << "," << y;

    // The top word is complete and has no definition: nothing can be filled.
    const CliTextRun none = Cli({"fill", Ring("BBB"), "--at", "0,0", "--dir", "across", "--with-def", "-o", out});
    ASSERT_EQ(none.status, 0) << none.err.toStdString();
    EXPECT_TRUE(none.out.startsWith("exhausted: 0 of 4 slots filled")) << none.out.toStdString();
    EXPECT_TRUE(none.out.contains("no word fits the across word at 0,0")) << none.out.toStdString();
}

TEST_F(FillCommand, RefusesSquaresOutsideWordsAndSlotsTooShort)
{
    const QString ring = Ring("...");
    const QString out = dir_.filePath("x.kvw");
    // Bad --dir values and --min-len 1 are usage errors with status 2. 1,1 is the black centre,
    // which lies in no word, for fill as well as suggest.
    const Refusal cases[] = {
        {{"fill", ring, "--at", "0,0", "--dir", "sideways", "-o", out}, 2, "sideways", out, "rindo-cli fill: "},
        {{"fill", ring, "--at", "0,0", "--dir", "across", "--min-len", "1", "-o", out}, 2, "--min-len", out,
         "rindo-cli fill: "},
        {{"fill", ring, "--at", "1,1", "--dir", "across", "-o", out}, 1, "1,1", out},
        {{"suggest", ring, "--at", "1,1", "--dir", "down"}, 1, "1,1"},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c, dir_.path());
}

TEST_F(FillCommand, SuggestListsTheWordsThatFitTheSlot)
{
    const QString ring = Ring("A..");
    const CliTextRun all = Cli({"suggest", ring, "--at", "2,0", "--dir", "across"});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_EQ(all.out, "AAA\tBetűk\t-\nAAB\tBetűk\t-\nABA\tBetűk\t-\nABB\tBetűk\t-\n");
    EXPECT_TRUE(all.err.contains("pattern: A??"));
    // Square 0,1 is in the left column, whose only fixed letter is the A on top. With a budget of
    // 2 the same four words still come back.
    EXPECT_EQ(Cli({"suggest", ring, "--at", "0,1", "--dir", "down", "--budget", "2"}).out,
              "AAA\tBetűk\t-\nAAB\tBetűk\t-\nABA\tBetűk\t-\nABB\tBetűk\t-\n")
        << "a budget never pays for a fixed letter";
}

TEST_F(FillCommand, BothStrategiesFillAndPrintStatistics)
{
    const QString out = dir_.filePath("out.kvw");
    // Multiline mode lets ^ and $ match any line of stderr, so other lines around the statistics
    // do not matter.
    const QRegularExpression stats("^nodes \\d+, backtracks \\d+, restarts \\d+, time \\d+\\.\\d{3} s$",
                                   QRegularExpression::MultilineOption);
    for (const char* strategy : {"classic", "strong"}) {
        SCOPED_TRACE(strategy);
        const CliTextRun run =
            Cli({"fill", Ring("..."), "--at", "0,0", "--dir", "across", "--strategy", strategy, "--stats", "-o", out});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("complete: 4 of 4 slots filled")) << run.out.toStdString();
        EXPECT_TRUE(stats.match(run.err).hasMatch()) << run.err.toStdString();
        rindo::TRindo r;
        r.NewPuzzle(3, 3);
        r.FileName = out.toStdString();
        ASSERT_TRUE(LoadFromFile(r));
        const auto rows = Rows(r);
        // The four slots of the ring: top row, bottom row, left column and right column, each
        // checked to hold only A and B.
        const std::string words[] = {rows[0], rows[2], {rows[0][0], rows[1][0], rows[2][0]},
                                     {rows[0][2], rows[1][2], rows[2][2]}};
        for (const std::string& w : words)
            EXPECT_EQ(w.find_first_not_of("AB"), std::string::npos) << w;
    }
    // Without --stats the strong strategy must print no statistics.
    const CliTextRun quiet =
        Cli({"fill", Ring("..."), "--at", "0,0", "--dir", "across", "--strategy", "strong", "-o", out});
    EXPECT_FALSE(quiet.err.contains("nodes")) << "statistics only when asked";
}

TEST_F(FillCommand, StrongStrategyNamesTheSlotNoWordFits)
{
    const QString out = dir_.filePath("out.kvw");
    // Words that begin with B have no definition, so neither word through the
    // corner can be filled; the one the fill starts from is named.
    const CliTextRun run = Cli({"fill", Ring("B.."), "--at", "0,0", "--dir", "down", "--strategy", "strong",
                                "--with-def", "-o", out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("impossible: 0 of 4 slots filled")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("no word fits the down word at 0,0")) << run.out.toStdString();

    // "clever" is not a strategy, so the command is a usage error with status 2.
    const QStringList clever = {"fill", Ring("..."), "--at", "0,0", "--dir", "across", "--strategy", "clever", "-o", out};
    EXPECT_EQ(Cli(clever).status, 2);
}

// Twelve crossing slots of eleven letters and eleven words that fit any of
// them: no fill exists, and only trying the words in every order shows it.
// The time limit stops the run; the deepest fill reached is saved and the
// result line says how far it got.
TEST_F(FillCommand, TimeLimitStopsAHopelessFillAndSavesTheDeepestFill)
{
    QFile words(dir_.filePath("long.txt"));
    ASSERT_TRUE(words.open(QIODevice::WriteOnly));
    // Word n keeps A at every even position and writes bit k of n at position 2k+1, C for 1 and B
    // for 0. For n = 5: ACABACABABA. Every crossing of the lattice falls on an even position,
    // where all words have A.
    for (int n = 0; n < 11; ++n) {
        QByteArray w = "AAAAAAAAAAA";
        for (int bit = 0; bit < 5; ++bit)
            w[2 * bit + 1] = (n >> bit & 1) ? 'C' : 'B';
        words.write(w + "\n");
    }
    words.close();
    ASSERT_EQ(Cli({"lexicon", "import", words.fileName(), "--into", "0"}).status, 0);
    rindo::TRindo lattice;
    lattice.NewPuzzle(11, 11);
    // Black squares on every odd row and odd column leave rows and columns 0, 2, ..., 10 open.
    // That makes 6 across plus 6 down, the 12 slots.
    for (int y = 1; y < 11; y += 2)
        for (int x = 1; x < 11; x += 2)
            lattice.SetKindSymmetric(x, y, rindo::ckBlack);
    lattice.Renumber(-1, -1);
    const QString in = dir_.filePath("lattice.kvw"), out = dir_.filePath("out.kvw");
    ASSERT_TRUE(SaveToFile(lattice, in.toStdString(), rindo::ftPuzzle));

    for (const char* strategy : {"classic", "strong"}) {
        SCOPED_TRACE(strategy);
        // Removing the output first makes sure the file read below was written by this strategy's
        // run.
        QFile::remove(out);
        const CliTextRun run = Cli({"fill", in, "--at", "0,0", "--dir", "across", "--strategy", strategy,
                                    "--time-limit", "1", "-o", out});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QRegularExpression line("^stopped: (\\d+) of 12 slots filled in ");
        const QRegularExpressionMatch said = line.match(run.out);
        ASSERT_TRUE(said.hasMatch()) << run.out.toStdString();
        rindo::TRindo r;
        r.NewPuzzle(3, 3);
        r.FileName = out.toStdString();
        ASSERT_TRUE(LoadFromFile(r));
        const std::vector<std::string> rows = Rows(r);
        int filled = 0;
        // Counts the complete slots in the saved file: an open row or column counts once it holds
        // no space. The total must equal the number on the "stopped" line.
        for (int i = 0; i < 11; i += 2) {
            std::string column;
            for (const std::string& row : rows)
                column += row[size_t(i)];
            filled += rows[size_t(i)].find(' ') == std::string::npos;
            filled += column.find(' ') == std::string::npos;
        }
        EXPECT_GT(filled, 0) << "the deepest fill is kept";
        EXPECT_LT(filled, 12);
        EXPECT_EQ(filled, said.captured(1).toInt()) << run.out.toStdString();
    }
}
