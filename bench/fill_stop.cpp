// How soon the fill window gets control back when the user stops a run: from
// the stop request to the worker idle and the deepest fill written into the
// puzzle, for a run of either strategy busy filling an open 7 × 7 grid from
// the English WordNet lexicon.
#include "EnglishLexicon.h"
#include "fill/AutoFillThread.h"
#include "fill/FillResult.h"
#include "model/Rindo.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace rindo;

namespace {

void StopARunningFill(benchmark::State& state)
{
    static const std::unique_ptr<TGDB> gdb = bench::OpenEnglishLexicon();
    if (!gdb || gdb->IndexCount[7] == 0) {
        state.SkipWithError("no English lexicon (needs wordnet-base and rindo-cli)");
        return;
    }
    TRindo r;
    r.NewPuzzle(7, 7);
    r.Renumber(-1, -1);
    r.Cursor = r.Anchor = {0, 0};
    r.Direction = 0;
    TAutoFillThread thread(r, *gdb);
    TFillOptions options;
    options.strategy = TFillStrategy(state.range(0));
    int stillRunning = 0;
    for (auto _ : state) {
        r.DrawEnabled = 0;
        thread.Start(options, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stillRunning += thread.Busy();
        const auto from = std::chrono::steady_clock::now();
        thread.RequestStop();
        thread.WaitUntilIdle();
        r.DrawEnabled = 1;
        WriteBestFill(r, *gdb, thread.Result());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
        r.Undo();
    }
    // Runs that were still busy when stopped: all of them, or the figure says little.
    state.counters["busy at stop"] = stillRunning;
}

} // namespace

// Argument: 0 classic, 1 strong (TFillStrategy).
BENCHMARK(StopARunningFill)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
