// The recovery copy of a full 50 x 50 puzzle with clue squares and a
// definition on every word: what the interface thread spends on it, taking the
// copy (measured with freeing it, which the program leaves to the worker), and,
// for comparison, what the worker spends writing it.
#include "CluePuzzle.h"
#include "files/RecoveryCopies.h"
#include "model/PuzzleCopy.h"
#include "model/Rindo.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace rindo;

void FillPuzzle(TRindo& r)
{
    bench::FillCluePuzzle(r);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            if (TNBetu* square = r.Letter(x, y)) {
                square->AcrossDefinition = "V\xEDzszintes meghat\xE1roz\xE1s " + std::to_string(x);
                square->DownDefinition = "F\xFCgg\xF5leges meghat\xE1roz\xE1s " + std::to_string(y);
            }
}

void TakeRecoveryCopy(benchmark::State& state)
{
    TRindo rindo;
    FillPuzzle(rindo);
    for (auto _ : state) {
        TPuzzleCopy copy(rindo);
        benchmark::DoNotOptimize(copy.Puzzle().Width);
    }
}
BENCHMARK(TakeRecoveryCopy)->Unit(benchmark::kMillisecond);

void WriteRecoveryCopy(benchmark::State& state)
{
    TRindo rindo;
    FillPuzzle(rindo);
    std::string folder = (std::filesystem::temp_directory_path() / "rindo-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const TPuzzleCopy copy(rindo);
    TRecoveryRun run(folder + "/");
    for (auto _ : state)
        benchmark::DoNotOptimize(run.Write(copy));
    run.Remove();
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteRecoveryCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
