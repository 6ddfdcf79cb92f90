// ipuz and .puz export and import of a full 50 x 50 puzzle with about a
// thousand numbered words, each with a definition.
#include "files/IpuzFile.h"
#include "files/PuzFile.h"
#include "model/Rindo.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace rindo;

// Black squares on every fifth diagonal step give 1020 words.
std::unique_ptr<TRindo> LargePuzzle()
{
    auto r = std::make_unique<TRindo>();
    r->NewPuzzle(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            // One square in five per row is black, and the pattern shifts by three each row: (4,
            // 0) and (1, 1) are both black.
            if ((x + 3 * y) % 5 == 4)
                r->SetCellKind(x, y, ckBlack);
            else
                r->Letter(x, y)->Letter = char('A' + (x * 7 + y) % 26);
        }
    // Word starts are computed after the whole pattern is set, and Renumber then gives each word
    // start its number.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            r->UpdateWordStarts(x, y);
    r->Renumber(-1, -1);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (TNBetu* square = r->Letter(x, y)) {
                // Each definition carries the square's number from Renumber, so each across and
                // each down definition has its own text.
                const std::string n = std::to_string(square->Number);
                if (square->AcrossStart)
                    square->AcrossDefinition = "V\xE1zszintes meghat\xE1roz\xE1s " + n;
                if (square->DownStart)
                    square->DownDefinition = "F\xFCgg\xF5leges meghat\xE1roz\xE1s " + n;
                // Circles go on squares where x * y is a multiple of 13, which includes the whole
                // of row 0 and column 0.
                square->Circle = (x * y) % 13 == 0;
            }
    return r;
}

using Write = std::string (*)(const TRindo&, TExchangeReport&);
using Read = bool (*)(const std::string&, TRindo&, TExchangeReport&);

// Only writing is timed; each round gets a fresh report.
void Export(benchmark::State& state, Write write)
{
    const auto r = LargePuzzle();
    for (auto _ : state) {
        TExchangeReport report;
        benchmark::DoNotOptimize(write(*r, report));
    }
}

void Import(benchmark::State& state, Write write, Read read)
{
    const auto r = LargePuzzle();
    TExchangeReport written;
    // The input bytes are written once, outside the timed loop, by the same format's writer.
    const std::string bytes = write(*r, written);
    auto target = std::make_unique<TRindo>();
    for (auto _ : state) {
        TExchangeReport report;
        // Every round reads into the same target puzzle; a failed read stops the benchmark with
        // the report's error.
        if (!read(bytes, *target, report))
            state.SkipWithError(report.Error.c_str());
    }
}

// Each capture binds one format's functions, giving four benchmarks.
BENCHMARK_CAPTURE(Export, Ipuz, &WriteIpuz)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, Ipuz, &WriteIpuz, &ReadIpuz)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Puz, &WritePuz)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, Puz, &WritePuz, &ReadPuz)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
