// The classic and the strong fill side by side, five seeds each, on:
//   g15 (bench/grids/g15.txt) with Debian's wamerican and wamerican-huge,
//   g13b (bench/grids/g13b.txt) with wamerican,
//   the Hungarian example puzzle emptied of its letters, with the thesaurus of mythes-hu.
// The lexicons and puzzles are made once (WordListGrids.h). Every fill starts
// from the first across slot. A run still going after 30 s is stopped.
// Counters: the seconds of each seed (s1 .. s5), how many completed, the
// median and the slowest, and the peak memory of the process during the five
// runs. StrongStop measures how long the strong fill takes to stop.
#include "WordListGrids.h"
#include "fill/AutoFillThread.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace rindo;
using namespace rindo::bench;

namespace {

using TClock = std::chrono::steady_clock;
constexpr double TimeLimitSeconds = 30;
constexpr int Seeds = 5;

const TCase G15American{"american-english", "en", "/usr/share/dict/american-english", "g15"};
const TCase G13bAmerican{"american-english", "en", "/usr/share/dict/american-english", "g13b"};
const TCase HungarianExample{"hu", "hu", nullptr, nullptr};

double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Lets the next peak be measured from the memory in use now.
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Seconds(TClock::time_point since)
{
    return std::chrono::duration<double>(TClock::now() - since).count();
}

TFillResult FillOnce(TAutoFillThread& thread, TFillStrategy strategy, uint32_t seed, double& seconds)
{
    TFillOptions options;
    options.strategy = strategy;
    const TClock::time_point start = TClock::now();
    thread.Start(options, seed);
    while (thread.Busy() && Seconds(start) < TimeLimitSeconds)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    thread.RequestStop();
    thread.WaitUntilIdle();
    seconds = Seconds(start);
    return thread.Result();
}

void FillSeeds(benchmark::State& state, const TCase& c)
{
    const auto strategy = TFillStrategy(state.range(0));
    const auto gdb = OpenLexicon(c);
    TRindo r;
    if (!gdb || !LoadPuzzle(c, r, *gdb)) {
        state.SkipWithError("cannot build the lexicon or make the puzzle");
        return;
    }
    std::vector<double> seconds(Seeds);
    int complete = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        TAutoFillThread thread(r, *gdb);
        complete = 0;
        for (int seed = 1; seed <= Seeds; ++seed)
            complete += FillOnce(thread, strategy, uint32_t(seed), seconds[size_t(seed - 1)]).outcome ==
                        TFillOutcome::Complete;
    }
    for (int seed = 1; seed <= Seeds; ++seed)
        state.counters["s" + std::to_string(seed)] = seconds[size_t(seed - 1)];
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    state.counters["complete"] = complete;
    state.counters["median_s"] = sorted[Seeds / 2];
    state.counters["max_s"] = sorted.back();
    state.counters["peak_MB"] = PeakMegabytes();
}

// How long the strong fill takes to stop, asked at several moments of a run on
// g15 with wamerican-huge; a run that ended before the request does not count.
void StrongStop(benchmark::State& state)
{
    const auto gdb = OpenLexicon(G15AmericanHuge);
    TRindo r;
    if (!gdb || !LoadPuzzle(G15AmericanHuge, r, *gdb)) {
        state.SkipWithError("cannot build the lexicon or make the puzzle");
        return;
    }
    double worst = 0;
    int measured = 0;
    for (auto _ : state) {
        TAutoFillThread thread(r, *gdb);
        TFillOptions options;
        options.strategy = TFillStrategy::Strong;
        for (int delay = 1; delay <= 60; delay += 3) {
            thread.Start(options, uint32_t(delay));
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            const TClock::time_point asked = TClock::now();
            const bool running = thread.Busy();
            thread.RequestStop();
            thread.WaitUntilIdle();
            if (running && thread.Result().outcome == TFillOutcome::Stopped) {
                worst = std::max(worst, Seconds(asked) * 1000);
                ++measured;
            }
        }
    }
    state.counters["worst_stop_ms"] = worst;
    state.counters["stops_measured"] = measured;
}

} // namespace

// Argument: 0 classic, 1 strong (TFillStrategy).
BENCHMARK_CAPTURE(FillSeeds, g15_wamerican, G15American)->DenseRange(0, 1)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(FillSeeds, g15_wamerican_huge, G15AmericanHuge)->DenseRange(0, 1)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(FillSeeds, g13b_wamerican, G13bAmerican)->DenseRange(0, 1)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(FillSeeds, hungarian_example, HungarianExample)->DenseRange(0, 1)->Iterations(1)->UseRealTime();
BENCHMARK(StrongStop)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
