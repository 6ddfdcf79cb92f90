// The engine reads in-memory images through bitmap matchers, caches forward
// checks and writes letters without the undo log; none of that may change a
// single try or the result. Random puzzles, lexicons and options are run
// through the engine and through the plain algorithm and compared.
#include "FillFixture.h"
#include "ReferenceFill.h"

#include "fill/SlotCollection.h"

namespace rindo::test {
namespace {

// Cap on recorded tries in each scenario. The engine's hook raises stop_ when it reaches this
// count, and ReferenceFill gets the same limit, so both traces end at the same try.
constexpr int TriesPerRun = 300;

// Every puzzle, lexicon entry and option comes from the one fixed-seed generator gen_. A failing
// scenario therefore repeats identically on every run.
class FillEquivalenceTest : public FillTest {
protected:
    // Each letter is drawn uniformly from a small set that includes accented letters, passed
    // through H like the fixture's UTF-8 text. A small alphabet makes crossing letters likely to
    // match.
    std::string RandomWord(int length)
    {
        static const std::string letters = H("ABCDEÁÉ");
        std::string word;
        for (int i = 0; i < length; ++i)
            word += letters[Pick(letters.size())];
        return word;
    }

    // Returns a value in [0, n - 1], so n must be at least one.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(gen_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(gen_); }

    // Fills lexicons 0 and 1 with 300 random entries of 2 to 5 letters and difficulty 0 to 10.
    // About a fifth get a second part joined by a hyphen or space, and about 30% have no
    // definition. Fifteen indexed entries are then deleted, and letter classes are set for the
    // cicamica option.
    void BuildLexicons()
    {
        MakeLexicon(1, "Second");
        for (int i = 0; i < 300; ++i) {
            std::string headword = RandomWord(2 + int(Pick(4)));
            if (Chance(0.2))
                headword += (Chance(0.5) ? "-" : " ") + RandomWord(2 + int(Pick(3)));
            const int difficulty = int(Pick(11));
            ASSERT_TRUE(gdb_->AddEntry(int(Pick(2)), difficulty, headword, Chance(0.3) ? "" : "def"));
        }
        for (int i = 0; i < 15; ++i) {
            // Deletes a random record of a word index of length 2 to 5, through the record's
            // lexicon, offset and run start.
            const auto image = gdb_->WordIndex(2 + int(Pick(4)));
            const TWordRecord rec = image->Unpack(uint32_t(Pick(image->Count())));
            ASSERT_TRUE(gdb_->DeleteEntry(rec.lexicon, rec.offset, rec.runStart));
        }
        gdb_->SetLetterClassText(H("AÁE\tBCD\tCBE\tDAB\tEÉA\t"));
    }

    // A 5 x 5 puzzle with some black squares and given letters; the cursor on
    // the first square of a word.
    void RandomPuzzle()
    {
        // A square is black with chance 0.2. Otherwise it gets a given letter with chance 0.08, or
        // else stays empty.
        std::vector<std::string> rows(5, std::string(5, '.'));
        for (std::string& row : rows)
            for (char& c : row)
                c = Chance(0.2) ? '#' : Chance(0.08) ? RandomWord(1)[0] : '.';
        rows[0][0] = '.';
        MakeGrid(rows);
        std::vector<TPoint> squares;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (r_.IsLetter(x, y))
                    squares.push_back({x, y});
        // The cursor starts on a random letter square, then walks left (direction 0, across) or up
        // (down) until a word starts there in that direction.
        TPoint at = squares[Pick(squares.size())];
        direction_ = int(Pick(2));
        while (!(direction_ == 0 ? r_.StartsAcross(at.x, at.y) : r_.StartsDown(at.x, at.y)))
            (direction_ == 0 ? at.x : at.y) -= 1;
        cursor_ = at;
    }

    // The boolean options are drawn with their own chances, the difficulty order is one of three,
    // and the shortest slot is 2 or 3. Both lexicons' weights are reset, and about 30% get limits:
    // shares 0–59 and 40–100, difficulties 0–3 and 5–9. The weights live in gdb_, where Fill and
    // ReferenceFill both read them.
    TFillOptions RandomOptions()
    {
        TFillOptions o;
        o.sortBySaturation = Chance(0.8);
        o.randomStart = Chance(0.7);
        o.withDefinitionOnly = Chance(0.15);
        o.wholeHeadwordsOnly = Chance(0.15);
        o.accentExact = Chance(0.3);
        o.cicamica = Chance(0.3);
        o.order = static_cast<TDifficultyOrder>(Pick(3));
        o.shortestSlot = Chance(0.7) ? 2 : 3;
        for (int l = 0; l < 2; ++l) {
            TLexiconWeights& w = gdb_->LexiconWeights[size_t(l)];
            w = {};
            if (Chance(0.3)) {
                w.minShare = uint8_t(Pick(60));
                w.maxShare = uint8_t(40 + Pick(61));
                w.minDifficulty = uint8_t(Pick(4));
                w.maxDifficulty = uint8_t(5 + Pick(5));
            }
        }
        return o;
    }

    // The fixed seed makes all 60 scenarios the same on every run.
    std::mt19937 gen_{20240611};
    TPoint cursor_;
    int direction_ = 0;
};

// Reports only the first differing try, with both depths, words and squares, then returns. Sizes
// are compared only after the common prefix matched, so a trace that ends early shows as a size
// mismatch.
void ExpectSameTries(const std::vector<TReferenceTry>& engine, const std::vector<TReferenceTry>& reference)
{
    const size_t n = std::min(engine.size(), reference.size());
    for (size_t i = 0; i < n; ++i)
        if (!(engine[i] == reference[i])) {
            ADD_FAILURE() << "try " << i << " differs: engine " << engine[i].depth << ":" << engine[i].word
                          << " at " << engine[i].x << "," << engine[i].y << ", plain " << reference[i].depth << ":"
                          << reference[i].word << " at " << reference[i].x << "," << reference[i].y;
            return;
        }
    EXPECT_EQ(engine.size(), reference.size());
}

// The ASSERT on size returns from this helper only, so the test goes on with its later checks.
void ExpectSameResult(const TFillResult& engine, const TFillResult& reference)
{
    EXPECT_EQ(engine.outcome, reference.outcome);
    EXPECT_EQ(engine.slotCount, reference.slotCount);
    ASSERT_EQ(engine.best.size(), reference.best.size());
    for (size_t i = 0; i < engine.best.size(); ++i) {
        const TPlacedWord& a = engine.best[i];
        const TPlacedWord& b = reference.best[i];
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.direction == b.direction && a.word == b.word &&
                    a.lexicon == b.lexicon && a.offset == b.offset && a.wholeHeadword == b.wholeHeadword &&
                    a.difficulty == b.difficulty)
            << "best word " << i << ": " << a.word << " / " << b.word;
    }
}

TEST_F(FillEquivalenceTest, EngineMakesExactlyTheTriesOfThePlainAlgorithm)
{
    BuildLexicons();
    int completed = 0, deep = 0;
    // The scenario number is also the seed of both runs, so random starts draw alike in the engine
    // and the plain algorithm.
    for (uint32_t scenario = 0; scenario < 60; ++scenario) {
        SCOPED_TRACE("scenario " + std::to_string(scenario));
        RandomPuzzle();
        const TFillOptions options = RandomOptions();
        std::vector<TReferenceTry> tries;
        const TFillResult engine =
            Fill(cursor_.x, cursor_.y, direction_, options, scenario,
                 [&](int depth, const TFillSlot& s, std::string_view word) {
                     // Each try is recorded with its slot's square and direction. Reaching
                     // TriesPerRun sets stop_, which ends the engine's run.
                     tries.push_back({depth, s.x, s.y, s.direction, std::string(word)});
                     if (int(tries.size()) >= TriesPerRun)
                         stop_ = true;
                 });
        const TReferenceRun reference = ReferenceFill(r_, *gdb_, options, scenario, TriesPerRun);
        ExpectSameTries(tries, reference.tries);
        ExpectSameResult(engine, reference.result);
        // Counts runs that completed more than one slot and runs whose best fill placed at least
        // three words, for the checks at the end.
        completed += engine.outcome == TFillOutcome::Complete && engine.slotCount > 1;
        deep += engine.best.size() >= 3;

        // The words of the best fill were all in place at once: written
        // together, each reads back unless a later one changed an accent.
        if (options.accentExact) {
            // This writes into r_, which the next scenario's MakeGrid replaces with a new puzzle.
            WriteBestFill(r_, *gdb_, engine);
            for (const TPlacedWord& w : engine.best)
                EXPECT_EQ(ReadWordAt(r_, w.x, w.y, w.direction), w.word);
        }
    }
    // The scenarios must exercise real searches, not only trivial ones.
    EXPECT_GE(completed, 5);
    EXPECT_GE(deep, 15);
}

} // namespace
} // namespace rindo::test
