// fill: runs one automatic fill from a word of a puzzle, as the fill window
// would, and saves the puzzle with the best fill written as one undo step.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/FillSetup.h"
#include "cli/LexiconSession.h"

#include "base/Cp1250.h"
#include "base/LanguageTexts.h"
#include "files/PuzzleFile.h"
#include "fill/AutoFillThread.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace rindo::cli {

namespace {

using TClock = std::chrono::steady_clock;

// Filled by CLI11 through the shared_ptr in AddFillCommand. slot comes from --at and --dir.
struct TFillArguments {
    std::string file;
    std::string output;
    TSlotArgument slot;
    TFillOptions options;
    std::optional<uint32_t> seed; // a random one when not given
    // Stays 0 unless --time-limit is given, since AddTimeLimit accepts only values above 0.
    double timeLimit = 0;         // seconds; 0 for none
    bool stats = false;
};

double Seconds(TClock::time_point since)
{
    return std::chrono::duration<double>(TClock::now() - since).count();
}

// Waits for the run, showing progress once a second and stopping it at the time limit.
void Supervise(TAutoFillThread& thread, double timeLimit)
{
    // On a terminal, each progress report rewrites one line using \r, with two trailing spaces to
    // cover leftover characters. Otherwise every report goes on its own line.
    const bool terminal = isatty(STDERR_FILENO);
    const TClock::time_point start = TClock::now();
    TClock::time_point shown = start;
    bool stopping = false;
    // Polls every 10 ms. After RequestStop, the loop keeps waiting until the thread is no longer
    // busy.
    while (thread.Busy()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!stopping && timeLimit > 0 && Seconds(start) >= timeLimit) {
            thread.RequestStop();
            stopping = true;
        }
        // Resetting shown spaces reports about a second apart, so the first one appears after one
        // second.
        if (Seconds(shown) >= 1) {
            shown = TClock::now();
            const TFillProgress& p = thread.Progress();
            std::fprintf(stderr, "%sfill: %.0f s, depth %d, best %d of %d slots%s", terminal ? "\r" : "",
                         Seconds(start), p.currentDepth.load(), p.bestDepth.load(), p.slotCount.load(),
                         terminal ? "  " : "\n");
        }
    }
    // Ends the rewritten line only when at least one second passed, that is, when a report could
    // have been drawn.
    if (terminal && Seconds(start) >= 1)
        std::fputc('\n', stderr);
}

// Exhausted and any value not named here both print as exhausted.
const char* OutcomeName(TFillOutcome outcome)
{
    switch (outcome) {
    case TFillOutcome::Complete:
        return "complete";
    case TFillOutcome::Stopped:
        return "stopped";
    case TFillOutcome::Impossible:
        return "impossible";
    case TFillOutcome::Exhausted:
        break;
    }
    return "exhausted";
}

void PrintStats(const TFillStats& stats, double seconds)
{
    std::fprintf(stderr, "nodes %lld, backtracks %lld, restarts %lld, time %.3f s\n", (long long)stats.nodes,
                 (long long)stats.backtracks, (long long)stats.restarts, seconds);
}

// What the result line alone does not say: the slot no word fits, the
// lexicons short of their minimum share.
void PrintFindings(const TFillResult& result)
{
    // unmetMinimumShares has one bit per lexicon. For example, a value of 5 reports lexicons 0 and
    // 2.
    if (result.unfillableSlot) {
        const TSlotStart& s = *result.unfillableSlot;
        std::printf("no word fits the %s word at %d,%d\n", s.direction == 0 ? "across" : "down", s.x, s.y);
    }
    for (int l = 0; l < MaxLexicons; ++l)
        if (result.unmetMinimumShares >> l & 1)
            std::printf("lexicon %d is short of its minimum share\n", l);
}

int Fill(const TFillArguments& a)
{
    // The seed is fixed before the run so the result line can print it; passing it back with
    // --seed repeats the fill.
    const uint32_t seed = a.seed ? *a.seed : std::random_device{}();
    const auto gdb = OpenLexicons();
    if (!gdb)
        return 1;
    LoadSearchSettings(*gdb);
    TRindo puzzle;
    if (!LoadPuzzleAtSlot("fill", a.file, puzzle, *gdb, a.slot))
        return 1;

    const TClock::time_point start = TClock::now();
    TFillResult result;
    {
        TAutoFillThread thread(puzzle, *gdb);
        thread.Start(a.options, seed);
        Supervise(thread, a.timeLimit);
        result = thread.Result();
    }
    // Timed from just before Start, so the time includes the supervision and the thread's
    // teardown.
    const double seconds = Seconds(start);
    // The best fill is written and the file saved whatever the outcome, including stopped and
    // impossible runs.
    WriteBestFill(puzzle, *gdb, result);
    if (!SaveToFile(puzzle, a.output, ftPuzzle)) {
        ReportCannotWrite("fill", a.output);
        return 1;
    }
    std::printf("%s: %zu of %d slots filled in %.3f s (seed %u)\n", OutcomeName(result.outcome), result.best.size(),
                result.slotCount, seconds, seed);
    std::printf("%s\n", Cp1250ToUtf8(LanguageText(FillOutcomeMessage(result).text)).c_str());
    PrintFindings(result);
    if (a.stats)
        PrintStats(result.stats, seconds);
    // Returns 0 for every outcome once the file is written; the outcome is only printed.
    return 0;
}

} // namespace

void AddFillCommand(CLI::App& app)
{
    CLI::App& command =
        *app.add_subcommand("fill", "Fills the empty words connected to a word, as the fill window does, and saves "
                                    "the best fill as one undo step");
    auto a = std::make_shared<TFillArguments>();
    command.add_option("FILE", a->file, "Puzzle to fill")->required();
    AddSlotOptions(command, a->slot);
    command.add_option("-o,--output", a->output, "Puzzle file to write")->required();
    AddFillOptions(command, a->options, a->seed);
    command.add_flag("--stats", a->stats, "Print nodes, backtracks, restarts and time on stderr");
    AddTimeLimit(command, "--time-limit", "Stop the fill after this many seconds", a->timeLimit);
    OnRun(command, [a] { return Fill(*a); });
}

} // namespace rindo::cli
