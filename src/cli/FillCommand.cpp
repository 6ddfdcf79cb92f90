// fill: runs one automatic fill from a word of a puzzle, as the fill window
// would, and saves the puzzle with the best fill written as one undo step.
#include "cli/ArgumentParsing.h"
#include "cli/Commands.h"
#include "cli/FillSetup.h"
#include "cli/LexiconSession.h"

#include "files/PuzzleFile.h"
#include "fill/AutoFillThread.h"
#include "base/Cp1250.h"
#include "base/LanguageTexts.h"

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

namespace rindo::cli {

namespace {

using TClock = std::chrono::steady_clock;

const char* const Usage = "rindo-cli fill: expected FILE --at X,Y --dir across|down [--min-len N] "
                          "[--order easy|average|hard] [--no-random] [--seed S] [--with-def] [--whole] "
                          "[--accent-exact] [--cicamica] [--time-limit SECONDS] -o OUT\n";

struct TFillArguments {
    std::string file;
    std::string output;
    TSlotArgument slot;
    TFillOptions options;
    uint32_t seed = 0;
    double timeLimit = 0; // seconds; 0 for none
};

std::optional<TDifficultyOrder> OrderNamed(const std::string& name)
{
    if (name == "easy")
        return TDifficultyOrder::Easy;
    if (name == "average")
        return TDifficultyOrder::Average;
    if (name == "hard")
        return TDifficultyOrder::Hard;
    return std::nullopt;
}

std::optional<TFillArguments> ParseArguments(std::vector<std::string> args)
{
    TFillArguments a;
    const auto output = TakeOption(args, "-o");
    const auto slot = TakeSlot(args);
    const auto minLength = TakeOption(args, "--min-len");
    const auto order = TakeOption(args, "--order");
    const auto seed = TakeOption(args, "--seed");
    const auto timeLimit = TakeOption(args, "--time-limit");
    a.options.randomStart = !TakeFlag(args, "--no-random");
    a.options.withDefinitionOnly = TakeFlag(args, "--with-def");
    a.options.wholeHeadwordsOnly = TakeFlag(args, "--whole");
    a.options.accentExact = TakeFlag(args, "--accent-exact");
    a.options.cicamica = TakeFlag(args, "--cicamica");
    if (!output || !slot || args.size() != 1)
        return std::nullopt;
    a.file = args[0];
    a.output = *output;
    a.slot = *slot;
    if (minLength) {
        const auto n = IntegerIn(*minLength, MinShortestSlot, MaxShortestSlot);
        if (!n)
            return std::nullopt;
        a.options.shortestSlot = *n;
    }
    if (order) {
        const auto o = OrderNamed(*order);
        if (!o)
            return std::nullopt;
        a.options.order = *o;
    }
    a.seed = std::random_device{}();
    if (seed) {
        unsigned long value = 0;
        size_t used = 0;
        try {
            value = std::stoul(*seed, &used);
        } catch (...) {
            return std::nullopt;
        }
        if (used != seed->size() || value > UINT32_MAX)
            return std::nullopt;
        a.seed = uint32_t(value);
    }
    if (timeLimit) {
        char* end = nullptr;
        a.timeLimit = std::strtod(timeLimit->c_str(), &end);
        if (*end != '\0' || !(a.timeLimit > 0))
            return std::nullopt;
    }
    return a;
}

double Seconds(TClock::time_point since)
{
    return std::chrono::duration<double>(TClock::now() - since).count();
}

// Waits for the run, showing progress once a second and stopping it at the time limit.
void Supervise(TAutoFillThread& thread, double timeLimit)
{
    const bool terminal = isatty(STDERR_FILENO);
    const TClock::time_point start = TClock::now();
    TClock::time_point shown = start;
    bool stopping = false;
    while (thread.Busy()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!stopping && timeLimit > 0 && Seconds(start) >= timeLimit) {
            thread.RequestStop();
            stopping = true;
        }
        if (Seconds(shown) >= 1) {
            shown = TClock::now();
            const TFillProgress& p = thread.Progress();
            std::fprintf(stderr, "%sfill: %.0f s, depth %d, best %d of %d slots%s", terminal ? "\r" : "",
                         Seconds(start), p.currentDepth.load(), p.bestDepth.load(), p.slotCount.load(),
                         terminal ? "  " : "\n");
        }
    }
    if (terminal && Seconds(start) >= 1)
        std::fputc('\n', stderr);
}

const char* OutcomeName(TFillOutcome outcome)
{
    switch (outcome) {
    case TFillOutcome::Complete:
        return "complete";
    case TFillOutcome::Stopped:
        return "stopped";
    case TFillOutcome::Exhausted:
        break;
    }
    return "exhausted";
}

} // namespace

int Fill(const std::vector<std::string>& arguments)
{
    const auto a = ParseArguments(arguments);
    if (!a) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const auto gdb = OpenLexicons();
    if (!gdb)
        return 1;
    LoadSearchSettings(*gdb);
    TRindo puzzle;
    if (!LoadPuzzleAtSlot("fill", a->file, puzzle, *gdb, a->slot))
        return 1;

    const TClock::time_point start = TClock::now();
    TFillResult result;
    {
        TAutoFillThread thread(puzzle, *gdb);
        thread.Start(a->options, a->seed);
        Supervise(thread, a->timeLimit);
        result = thread.Result();
    }
    const double seconds = Seconds(start);
    WriteBestFill(puzzle, *gdb, result);
    if (!SaveToFile(puzzle, a->output, ftPuzzle)) {
        std::fprintf(stderr, "rindo-cli fill: cannot write %s\n", a->output.c_str());
        return 1;
    }
    std::printf("%s: %zu of %d slots filled in %.3f s (seed %u)\n", OutcomeName(result.outcome), result.best.size(),
                result.slotCount, seconds, a->seed);
    std::printf("%s\n", Cp1250ToUtf8(LanguageText(FillOutcomeMessage(result).text)).c_str());
    return 0;
}

} // namespace rindo::cli
