// The clue-square editor and the definitions list on a 50 x 50 numbered
// puzzle with about a thousand words: building the definitions table, writing
// back every definition changed, and entering a clue square and leaving it
// with one change (the edit, its undo step and the squares to repaint).
#include "model/ClueDraft.h"
#include "model/DefinitionTable.h"
#include "model/Rindo.h"
#include "model/SquareRegion.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace rindo;

// Every fifth square of a row is black or a clue square, shifted by two each
// row, so that words of four letters run both ways; each word has a definition
// with an alternative and a headword.
void MakePuzzle(TRindo& r)
{
    r.NewPuzzle(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            if ((x + 2 * y) % 5 != 0) {
                r.Letter(x, y)->Letter = char('A' + (x * 7 + y * 3) % 26);
                continue;
            }
            r.SetCellKind(x, y, (x + y) % 2 ? ckClue : ckBlack);
            if (TClueSquare* clue = r.Cell(x, y).As<TClueSquare>()) {
                clue->Text = "Kis\r\nfoly\xF3\r\n-\r\nR\xF3mai\r\nsz\xE1m";
                clue->Arrows = arRight | arDown;
            }
        }
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            r.UpdateWordStarts(x, y);
    r.Renumber(-1, -1);
    int n = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (TNBetu* square = r.Letter(x, y)) {
                auto definition = [&n](const std::string& word) {
                    return "Definition " + std::to_string(++n) + "|other{" + word + "}";
                };
                if (square->AcrossStart)
                    square->AcrossDefinition = definition(r.ReadAcrossWord(x, y));
                if (square->DownStart)
                    square->DownDefinition = definition(r.ReadDownWord(x, y));
            }
}

int WordCount(const TDefinitionTable& rows)
{
    int words = 0;
    for (const TDefinitionRow& row : rows)
        words += row.Key ? 1 : 0;
    return words;
}

void BuildDefinitionsTable(benchmark::State& state)
{
    TRindo rindo;
    MakePuzzle(rindo);
    for (auto _ : state) {
        TDefinitionTable rows = BuildDefinitionTable(rindo);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["words"] = WordCount(BuildDefinitionTable(rindo));
}
BENCHMARK(BuildDefinitionsTable)->Unit(benchmark::kMillisecond);

// Each round changes every definition: it writes the changed table and the
// original one in turn.
void ApplyEveryDefinitionChanged(benchmark::State& state)
{
    TRindo rindo;
    MakePuzzle(rindo);
    const TDefinitionTable original = BuildDefinitionTable(rindo);
    TDefinitionTable changed = original;
    for (TDefinitionRow& row : changed)
        if (row.Key)
            row.Text += " (new)";
    bool toChanged = true;
    for (auto _ : state) {
        const int count = ApplyDefinitionTable(rindo, toChanged ? changed : original);
        if (count != WordCount(original))
            state.SkipWithError("not every definition changed");
        toChanged = !toChanged;
        state.PauseTiming();
        rindo.ClearUndo();
        state.ResumeTiming();
    }
}
BENCHMARK(ApplyEveryDefinitionChanged)->Unit(benchmark::kMillisecond);

// Works out the squares to repaint, as the grid view does before drawing them.
class RepaintRegion : public TRindoListener {
public:
    void SquaresChanged(const TSquareRegion& squares) override { repainted += squares.Squares().size(); }
    void CursorMoved() override {}
    size_t repainted = 0;
};

void EnterClueSquareAndCommitOneChange(benchmark::State& state)
{
    TRindo rindo;
    MakePuzzle(rindo);
    RepaintRegion view;
    rindo.AddListener(view);
    TClueDraft draft(rindo);
    const int x = 1, y = 2; // (1 + 2 * 2) % 5 == 0 and 1 + 2 is odd: a clue square
    bool longer = true;
    for (auto _ : state) {
        draft.Enter(x, y);
        draft.Change([longer](TClueSquare& clue) {
            if (longer)
                clue.Text += "!";
            else
                clue.Text.pop_back();
        });
        if (!draft.Commit())
            state.SkipWithError("no undo step");
        longer = !longer;
    }
    state.counters["undo steps"] = rindo.UndoCount;
    rindo.RemoveListener(view);
}
BENCHMARK(EnterClueSquareAndCommitOneChange)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
