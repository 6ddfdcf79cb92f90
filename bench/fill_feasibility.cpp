// Whether the grid can still be filled, on g15 with wamerican-huge and the
// first words of a fill in place (WordListGrids.h):
//   SurveyAfterOneEdit: what the grid view's worker does after an edit, a
//     copy of the grid and the survey of every word;
//   JudgeFirstFifty: the survey with the cursor's word first and the judging
//     of the first fifty words the word search lists for a seven-letter word,
//     each with a short full fill.
#include "WordListGrids.h"
#include "fill/GridFeasibility.h"
#include "fill/GridSnapshot.h"
#include "fill/StrongFill.h"
#include "lexicon/TextCompare.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

using namespace rindo;
using namespace rindo::bench;

namespace {

constexpr size_t PlacedWords = 3;
constexpr size_t JudgedWords = 50;
constexpr auto FillBudget = std::chrono::milliseconds(2);

// g15 with the first words of a strong fill written in.
bool PartlyFilled(TRindo& r, TGDB& gdb)
{
    if (!LoadPuzzle(G15AmericanHuge, r, gdb))
        return false;
    std::atomic<bool> stop{false};
    TFillRandom random;
    random.Seed(1);
    TFillProgress progress;
    TFillOptions options;
    options.strategy = TFillStrategy::Strong;
    const TFillResult result =
        TStrongFill(r, gdb, options, TLexiconLimits{gdb.LexiconWeights}, random, stop, progress).Run();
    if (result.outcome != TFillOutcome::Complete)
        return false;
    for (size_t i = 0; i < PlacedWords; ++i) {
        const TPlacedWord& w = result.best[i];
        r.WriteWord(w.x, w.y, w.word, w.direction == 0 ? 1 : 0, w.direction);
    }
    return true;
}

void SurveyAfterOneEdit(benchmark::State& state)
{
    const auto gdb = OpenLexicon(G15AmericanHuge);
    TRindo r;
    if (!gdb || !PartlyFilled(r, *gdb)) {
        state.SkipWithError("cannot build the lexicon, make the puzzle or fill it");
        return;
    }
    const TLexiconLimits limits{gdb->LexiconWeights};
    const std::atomic<bool> stop{false};
    std::optional<TFeasibility> found;
    for (auto _ : state) {
        const auto copy = SnapshotGrid(r);
        found = SurveyGrid(*copy, *gdb, TFillOptions{}, limits, stop);
    }
    state.counters["slots"] = double(found ? found->wordSlots.size() : 0);
    state.counters["dead_squares"] = double(found ? found->deadSquares.size() : 0);
}

// The first empty across word of seven squares: the cursor on it, and the
// first words the word search lists for it, in the list's order.
std::vector<std::string> SevenLetterSuggestions(TRindo& r, const TGDB& gdb)
{
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            const std::string pattern = r.ReadAcrossWord(x, y);
            if (!r.StartsAcross(x, y) || pattern.size() != 7 || pattern.find('?') == std::string::npos)
                continue;
            r.Cursor = r.Anchor = {x, y};
            r.Direction = 0;
            const auto image = gdb.WordIndex(7);
            std::vector<std::string> words;
            for (uint32_t i = 0; i < image->Count(); ++i) {
                const std::string_view word = image->Word(i);
                bool fits = true;
                for (size_t p = 0; p < 7; ++p)
                    fits = fits && (pattern[p] == '?' || pattern[p] == word[p]);
                if (fits)
                    words.emplace_back(word);
            }
            std::sort(words.begin(), words.end(),
                      [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
            words.erase(std::unique(words.begin(), words.end()), words.end());
            words.resize(std::min(words.size(), JudgedWords));
            return words;
        }
    return {};
}

void JudgeFirstFifty(benchmark::State& state)
{
    const auto gdb = OpenLexicon(G15AmericanHuge);
    TRindo r;
    if (!gdb || !PartlyFilled(r, *gdb)) {
        state.SkipWithError("cannot build the lexicon, make the puzzle or fill it");
        return;
    }
    const std::vector<std::string> words = SevenLetterSuggestions(r, *gdb);
    if (words.size() < JudgedWords) {
        state.SkipWithError("no seven-letter word with fifty candidates");
        return;
    }
    const TLexiconLimits limits{gdb->LexiconWeights};
    const std::atomic<bool> stop{false};
    TFillRandom random;
    TFillProgress progress;
    int counts[3] = {};
    for (auto _ : state) {
        std::fill(std::begin(counts), std::end(counts), 0);
        TStrongFill fill(r, *gdb, TFillOptions{}, limits, random, stop, progress,
                         TFillScope::WholeGridAndCursorWord);
        fill.Survey();
        for (const std::string& word : words)
            ++counts[int(fill.Judge(0, word, TStrongFill::TClock::now() + FillBudget))];
    }
    state.counters["fillable"] = counts[int(TWordVerdict::Fillable)];
    state.counters["consistent"] = counts[int(TWordVerdict::Consistent)];
    state.counters["doomed"] = counts[int(TWordVerdict::Doomed)];
}

} // namespace

BENCHMARK(SurveyAfterOneEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(JudgeFirstFifty)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
