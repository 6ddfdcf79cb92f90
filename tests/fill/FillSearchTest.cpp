/*
 * Tests the classic fill search on small hand-drawn grids. Each test draws a grid with MakeGrid,
 * adds lexicon words and runs Fill from a cursor square, then checks the outcome, the best fill,
 * or the order of words seen through the try hook. The run itself must leave the puzzle untouched;
 * only WriteBestFill changes it, as a single undo step. The last test checks FillOutcomeMessage on
 * bare results, without any grid.
 */
#include "FillFixture.h"

#include "fill/FillDefinition.h"
#include "fill/SlotCollection.h"

namespace rindo::test {
namespace {

// One call of the try hook: depth, the slot's start square and direction, and the word. The
// defaulted == lets whole traces compare with EXPECT_EQ.
struct TTry {
    int depth, x, y, direction;
    std::string word;
    bool operator==(const TTry&) const = default;
};

// Prints a try as depth, A or D, square and word, such as 0:D4,0=AXBYC, so failing traces read
// plainly.
std::ostream& operator<<(std::ostream& out, const TTry& t)
{
    return out << t.depth << ":" << (t.direction == 0 ? "A" : "D") << t.x << "," << t.y << "=" << t.word;
}

class FillSearchTest : public FillTest {
protected:
    // Runs a fill and records every word it tries.
    TFillResult FillTracing(int x, int y, int direction, const TFillOptions& options, std::vector<TTry>& tries)
    {
        // Seed 1 is fixed; the hook appends every try to the caller's vector.
        return Fill(x, y, direction, options, 1, [&](int depth, const TFillSlot& s, std::string_view word) {
            tries.push_back({depth, s.x, s.y, s.direction, std::string(word)});
        });
    }
    // Keeps only the tried words, in order, dropping depth and square.
    std::vector<std::string> Words(const std::vector<TTry>& tries)
    {
        std::vector<std::string> words;
        for (const TTry& t : tries)
            words.push_back(t.word);
        return words;
    }
};

TEST_F(FillSearchTest, RingIsFilledCompletelyAndTheGridIsUntouchedUntilWritten)
{
    // A ring of four three-letter slots around one black square. AllWords(3, "AB") supplies all
    // eight words over A and B, so the ring always completes.
    MakeGrid({"...",
              ".#.",
              "..."});
    AddWords(0, AllWords(3, "AB"));
    const TGridState before = State();
    const TFillResult result = Fill(0, 0, 0, InFileOrder());
    EXPECT_EQ(result.outcome, TFillOutcome::Complete);
    EXPECT_EQ(result.slotCount, 4);
    ASSERT_EQ(result.best.size(), 4u);
    // State compares every cell and the undo log, so this proves the search wrote nothing.
    EXPECT_TRUE(State() == before);

    // Counts SquaresChanged notifications, to check that writing the fill notifies the views once.
    struct : TRindoListener {
        int changes = 0;
        void SquaresChanged(const TSquareRegion&) override { ++changes; }
        void CursorMoved() override {}
    } view;
    r_.AddListener(view);
    WriteBestFill(r_, *gdb_, result);
    EXPECT_EQ(view.changes, 1) << "the views hear of the whole fill once";
    r_.RemoveListener(view);
    for (const TPlacedWord& w : result.best) {
        EXPECT_EQ(ReadWordAt(r_, w.x, w.y, w.direction), w.word);
        const TNBetu& first = *r_.Letter(w.x, w.y);
        // Each placed word's first square must hold, in the field for its direction, the
        // definition FormatFillDefinition builds from the word's record.
        EXPECT_EQ(w.direction == 0 ? first.AcrossDefinition : first.DownDefinition,
                  FormatFillDefinition(*gdb_, w.lexicon, w.offset, w.word, w.difficulty, w.wholeHeadword));
    }
    // The whole write is one undo entry and leaves nothing to redo.
    EXPECT_EQ(r_.UndoCount, before.undoCount + 1);
    EXPECT_TRUE(r_.RedoList.empty());
    r_.Undo();
    EXPECT_TRUE(State() == before) << "one undo takes back every word and definition";
}

TEST_F(FillSearchTest, CompleteCursorWordIsAcceptedOnlyWhenALexiconHasIt)
{
    MakeGrid({"ALMA", "####"});
    AddWords(0, {"ALMA"});
    EXPECT_EQ(Fill(0, 0, 0, InFileOrder()).outcome, TFillOutcome::Complete);
    // ALBA fills its slot but is in no lexicon, so the run ends Exhausted with nothing placed.
    MakeGrid({"ALBA", "####"});
    const TFillResult result = Fill(0, 0, 0, InFileOrder());
    EXPECT_EQ(result.outcome, TFillOutcome::Exhausted);
    EXPECT_TRUE(result.best.empty());
    const TFillMessage message = FillOutcomeMessage(result);
    EXPECT_EQ(message.text, Text::NoWordFits);
    EXPECT_EQ(message.caption, Text::NoSolution);
}

TEST_F(FillSearchTest, ARunThatFillsNothingNamesTheSlotNoWordFits)
{
    AddWords(0, {"ALMA", "ALBUM", "KO"});
    struct Case {
        std::vector<std::string> rows;
        int x, y, direction; // where the run starts
        std::optional<TSlotStart> unfillable;
    };
    const Case cases[] = {
        {{"ALBA", "####"}, 0, 0, 0, TSlotStart{0, 0, 0}},          // complete and in no lexicon
        {{"....", "#.##"}, 0, 0, 0, TSlotStart{0, 0, 0}},          // ALMA fits, but no word starts with L
        {{"##.#", "....", "##.#"}, 2, 0, 1, TSlotStart{2, 0, 1}},  // no word of three letters
        {{"..", ".#"}, 0, 0, 0, std::nullopt},                      // KO across, but not down as well
        {{"....", "####"}, 0, 0, 0, std::nullopt},                  // filled
    };
    for (const Case& c : cases) {
        MakeGrid(c.rows);
        const TFillResult result = Fill(c.x, c.y, c.direction, InFileOrder());
        // Presence of unfillableSlot is asserted first, so the field checks below never read an
        // empty optional.
        ASSERT_EQ(bool(result.unfillableSlot), bool(c.unfillable)) << c.rows[0];
        if (c.unfillable) {
            EXPECT_EQ(result.outcome, TFillOutcome::Exhausted) << c.rows[0];
            EXPECT_EQ(result.unfillableSlot->x, c.unfillable->x) << c.rows[0];
            EXPECT_EQ(result.unfillableSlot->y, c.unfillable->y) << c.rows[0];
            EXPECT_EQ(result.unfillableSlot->direction, c.unfillable->direction) << c.rows[0];
        }
    }
}

TEST_F(FillSearchTest, SaturationFillsTheMostLetteredSlotFirst)
{
    // X and Y are given in column 4, so its down slot holds two letters while the others hold
    // none. With saturation sorting the first try is that slot at 4,0 down; without it, the
    // cursor's across slot goes first. Both times the word is AXBYC, the first word in file order
    // that fits.
    MakeGrid({".....",
              ".#.#X",
              ".....",
              ".#.#Y",
              "....."});
    AddWords(0, {"AXBYC", "ABCDE"});
    for (bool sorted : {true, false}) {
        TFillOptions o = InFileOrder();
        o.sortBySaturation = sorted;
        std::vector<TTry> tries;
        FillTracing(0, 0, 0, o, tries);
        ASSERT_FALSE(tries.empty());
        const TTry first = sorted ? TTry{0, 4, 0, 1, "AXBYC"} : TTry{0, 0, 0, 0, "AXBYC"};
        EXPECT_EQ(tries.front(), first) << "sorted " << sorted;
    }
}

TEST_F(FillSearchTest, DifficultyPassesTryEachWordOnceInTheirOrder)
{
    // No two-letter words: every word of the row fails the check of column 1,
    // so the trace shows every candidate of the row.
    MakeGrid({".....",
              "#.###"});
    // KAROS and MAROS are entered twice, MAROS at difficulties 10 and 5. Every expected trace
    // lists each word once.
    Add(0, {{"KAROS"}, {"PAROS", "def", 5}, {"TAROS", "def", 3}, {"MAROS"}, {"BAROS", "def", 5},
            {"KAROS"}, {"MAROS", "def", 5}});
    struct TCase {
        TDifficultyOrder order;
        std::vector<std::string> tried;
    } cases[] = {
        {TDifficultyOrder::Easy, {"KAROS", "MAROS", "TAROS", "PAROS", "BAROS"}},
        {TDifficultyOrder::Hard, {"KAROS", "MAROS", "PAROS", "BAROS", "TAROS"}},
        {TDifficultyOrder::Average, {"KAROS", "PAROS", "TAROS", "MAROS", "BAROS"}},
    };
    for (const TCase& c : cases) {
        TFillOptions o = InFileOrder();
        o.order = c.order;
        std::vector<TTry> tries;
        EXPECT_EQ(FillTracing(0, 0, 0, o, tries).outcome, TFillOutcome::Exhausted);
        EXPECT_EQ(Words(tries), c.tried) << int(c.order);
    }
    // The difficulty limits of the lexicon apply in every order.
    gdb_->LexiconWeights[0].maxDifficulty = 4;
    std::vector<TTry> tries;
    FillTracing(0, 0, 0, InFileOrder(), tries);
    EXPECT_EQ(Words(tries), (std::vector<std::string>{"KAROS", "TAROS", "MAROS"}));
}

TEST_F(FillSearchTest, AnEntryGivesAtMostOneWordOfEachLength)
{
    // AB-ABA indexes ABABA (whole), AB and ABA.
    Add(0, {{"AB-ABA"}});
    // A five-letter across slot and a three-letter down slot share the top-left square. ABABA and
    // ABA, both from the one entry, complete it.
    MakeGrid({".....",
              ".####",
              ".####"});
    EXPECT_EQ(Fill(0, 0, 0, InFileOrder()).outcome, TFillOutcome::Complete) << "lengths 5 and 3";
    // Two three-letter slots need two words of that length. The single entry yields only one, so
    // one word is placed.
    MakeGrid({"...",
              ".##",
              ".##"});
    const TFillResult sameLength = Fill(0, 0, 0, InFileOrder());
    EXPECT_EQ(sameLength.outcome, TFillOutcome::Exhausted) << "two slots of length 3";
    EXPECT_EQ(sameLength.best.size(), 1u);
    Add(0, {{"ABA"}});
    EXPECT_EQ(Fill(0, 0, 0, InFileOrder()).outcome, TFillOutcome::Complete) << "a second entry";
}

TEST_F(FillSearchTest, CicamicaBudgetPassesTryCloserWordsFirst)
{
    // Row 1's squares read their classes from the letters above them; no word
    // starts with B, C or D, so every try fails and the trace shows them all.
    gdb_->SetLetterClassText("BAE\tCLM\tDAO\t");
    // The run starts across on row 1, under the given letters B, C and D. With cicamica the
    // expected order is the reverse of file order.
    MakeGrid({"BCD",
              "...",
              "..."});
    AddWords(0, {"XXX", "XLX", "ALX", "ALA"});
    for (bool cicamica : {true, false}) {
        TFillOptions o = InFileOrder();
        o.sortBySaturation = false;
        o.cicamica = cicamica;
        std::vector<TTry> tries;
        EXPECT_EQ(FillTracing(0, 1, 0, o, tries).outcome, TFillOutcome::Exhausted);
        const std::vector<std::string> expected = cicamica ? std::vector<std::string>{"ALA", "ALX", "XLX", "XXX"}
                                                           : std::vector<std::string>{"XXX", "XLX", "ALX", "ALA"};
        EXPECT_EQ(Words(tries), expected) << "cicamica " << cicamica;
    }
}

TEST_F(FillSearchTest, StopKeepsTheDeepestFillAndWritesIt)
{
    // Five across and five down slots of nine letters, over all 512 words of A and B.
    Lattice(9); // ten slots of nine letters
    AddWords(0, AllWords(9, "AB"));
    const TGridState before = State();
    TFillOptions o = InFileOrder();
    o.sortBySaturation = false;
    // The first try at depth 7 stops the run, and the best fill kept so far holds seven words.
    const TFillResult result = Fill(0, 0, 0, o, 1, [this](int depth, const TFillSlot&, std::string_view) {
        if (depth == 7)
            stop_ = true;
    });
    EXPECT_EQ(result.outcome, TFillOutcome::Stopped);
    EXPECT_EQ(result.slotCount, 10);
    ASSERT_EQ(result.best.size(), 7u);
    EXPECT_TRUE(State() == before);
    const TFillMessage message = FillOutcomeMessage(result);
    EXPECT_EQ(message.text, Text::PartlyFilled);
    EXPECT_EQ(message.caption, Text::FillStopped);

    WriteBestFill(r_, *gdb_, result);
    for (const TPlacedWord& w : result.best)
        EXPECT_EQ(ReadWordAt(r_, w.x, w.y, w.direction), w.word);
    // Checks the across words at 0,i and the down words at i,0 for even i. A slot counts as full
    // when its read-back has no '?'.
    int full = 0;
    for (int i = 0; i < 9; i += 2)
        for (int direction : {0, 1})
            full += ReadWordAt(r_, direction ? i : 0, direction ? 0 : i, direction).find('?') == std::string::npos;
    EXPECT_EQ(full, 7);
}

TEST_F(FillSearchTest, StopBeforeAnythingIsFilledWritesNothing)
{
    MakeGrid({"...",
              ".#.",
              "..."});
    AddWords(0, AllWords(3, "AB"));
    // Stops at the very first try, before any word is placed.
    const TFillResult result = Fill(0, 0, 0, InFileOrder(), 1, [this](int, const TFillSlot&, std::string_view) {
        stop_ = true;
    });
    EXPECT_EQ(result.outcome, TFillOutcome::Stopped);
    EXPECT_TRUE(result.best.empty());
    const TFillMessage message = FillOutcomeMessage(result);
    EXPECT_EQ(message.text, Text::FillStopped);
    EXPECT_EQ(message.caption, Text::FillStopped);
    // The state is taken after the run, so this shows that writing an empty result changes neither
    // cells nor the undo log.
    const TGridState before = State();
    WriteBestFill(r_, *gdb_, result);
    EXPECT_TRUE(State() == before);
}

TEST_F(FillSearchTest, SameSeedRepeatsTheRunExactly)
{
    // Three across and three down five-letter slots, over all 243 words of A, B and C.
    Lattice(5);
    AddWords(0, AllWords(5, "ABC"));
    // Default options use the random start, so seed 8 must give a different trace than seed 7.
    TFillOptions o; // random start
    auto run = [&](uint32_t seed) {
        std::vector<TTry> tries;
        Fill(0, 0, 0, o, seed, [&](int depth, const TFillSlot& s, std::string_view word) {
            tries.push_back({depth, s.x, s.y, s.direction, std::string(word)});
        });
        return tries;
    };
    const std::vector<TTry> first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST(FillOutcomeMessage, NamesTheLanguageTextsOfEachOutcome)
{
    // The two default-built placed words only make best non-empty, which decides among the
    // messages.
    TFillResult some;
    some.best.resize(2);
    const TFillResult none;
    struct TCase {
        TFillOutcome outcome;
        const TFillResult& result;
        Text text, caption;
    } cases[] = {
        {TFillOutcome::Complete, some, Text::EveryWordFilled, Text::AutomaticFillResult},
        {TFillOutcome::Stopped, some, Text::PartlyFilled, Text::FillStopped},
        {TFillOutcome::Stopped, none, Text::FillStopped, Text::FillStopped},
        {TFillOutcome::Exhausted, some, Text::PartlyFilled, Text::AutomaticFillResult},
        {TFillOutcome::Exhausted, none, Text::NoWordFits, Text::NoSolution},
        {TFillOutcome::Impossible, none, Text::NoWordFits, Text::NoSolution},
    };
    for (const TCase& c : cases) {
        // The case's result is copied before its outcome is set, so some and none stay unchanged
        // for later cases.
        TFillResult r = c.result;
        r.outcome = c.outcome;
        const TFillMessage m = FillOutcomeMessage(r);
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.caption, c.caption);
    }
}

} // namespace
} // namespace rindo::test
