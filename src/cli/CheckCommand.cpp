// check: whether the empty words of a puzzle can still be filled, with the
// fill's options: the words no word fits whatever the rest holds, every
// word's candidates after propagation, and whether a full fill exists within
// the time limit.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/FillSetup.h"
#include "cli/JsonFields.h"
#include "cli/LexiconSession.h"
#include "cli/PuzzleLoading.h"

#include "fill/FillSearch.h"
#include "fill/GridFeasibility.h"
#include "fill/SlotCollection.h"
#include "fill/StrongFill.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace rindo::cli {

namespace {

// Exit statuses besides 0 (a fill exists) and 1 (an error).
constexpr int NoFillExists = 3;
// Check returns this when the search ends as Stopped, which happens once the watchdog sets stop
// before the fill has either completed or been ruled out.
constexpr int UndecidedInTime = 4;

// Held by a shared_ptr that both the option bindings and the run callback capture, so the fields
// outlive AddCheckCommand and are filled by CLI11 before Check reads them.
struct TCheckArguments {
    std::string file;
    TFillOptions options;
    // When absent, the strong search is seeded from std::random_device, while ClassicFillOfGrid
    // falls back to seed 1.
    std::optional<uint32_t> seed;
    // Only replaced through --limit, which accepts values above 0 only.
    double timeLimit = 10; // seconds
    bool json = false;
};

// Sets stop when seconds have passed, unless it is destroyed first.
class TCheckWatchdog {
public:
    // The thread waits on a predicate that is always false, so the wait ends only when the limit
    // passes or the jthread's stop token is requested. Destroying the watchdog requests that stop
    // and joins, which ends the wait early.
    TCheckWatchdog(double seconds, std::atomic<bool>& stop)
        : thread_([this, seconds, &stop](std::stop_token token) {
              std::unique_lock lock(mutex_);
              const auto limit = std::chrono::duration<double>(seconds);
              wake_.wait_for(lock, token, limit, [] { return false; });
              // A stop request from the destructor also wakes the wait; without this test, an
              // early destruction would still set stop.
              if (!token.stop_requested())
                  stop = true;
          })
    {
    }

private:
    std::mutex mutex_;
    std::condition_variable_any wake_;
    // It is also destroyed first, so the jthread destructor stops and joins the thread while
    // mutex_ and wake_ still exist.
    std::jthread thread_; // last: starts once everything above exists
};

// The classic fill takes the words connected to one word at a time: every
// group of the grid must fill.
TFillOutcome ClassicFillOfGrid(TRindo& r, const TGDB& gdb, const TCheckArguments& a, const TFeasibility& found,
                               const std::atomic<bool>& stop)
{
    // Built once and shared by the search of every group.
    const TLexiconLimits limits{gdb.LexiconWeights};
    // Marks the word slots already reached from an earlier start, so each connected group is
    // searched once. For example, if slots 0 and 3 are in one group, the search from slot 0 marks
    // slot 3 and the loop then skips it.
    std::vector<bool> covered(found.wordSlots.size());
    for (size_t i = 0; i < found.wordSlots.size(); ++i) {
        if (covered[i])
            continue;
        const TSlotStart& s = found.wordSlots[i].start;
        // A reported slot counts as covered when its start (x, y, direction) equals the start of
        // any slot CollectSlots returns from this word.
        for (const TFillSlot& slot : CollectSlots(r, s.direction, s.x, s.y, a.options.shortestSlot))
            for (size_t j = 0; j < found.wordSlots.size(); ++j)
                covered[j] = covered[j] || found.wordSlots[j].start == TSlotStart{slot.x, slot.y, slot.direction};
        // Sets the same cursor, anchor and direction that LoadPuzzleAtSlot sets before a fill,
        // here on this group's first uncovered word.
        r.Cursor = r.Anchor = {s.x, s.y};
        r.Direction = uint8_t(s.direction);
        // Each group gets a fresh generator with the same seed, so a classic check repeats exactly
        // even without --seed.
        TFillRandom random;
        random.Seed(a.seed.value_or(1));
        TFillProgress progress;
        const TFillOutcome outcome = TFillSearch(r, gdb, a.options, limits, random, stop, progress).Run().outcome;
        // The first group that does not complete decides the whole result, and the later groups
        // are not tried.
        if (outcome != TFillOutcome::Complete)
            return outcome;
    }
    return TFillOutcome::Complete;
}

// Direction 0 is across; any other value prints as down.
const char* DirectionName(int direction)
{
    return direction == 0 ? "across" : "down";
}

Json CheckJson(const TFeasibility& found, TFillOutcome outcome)
{
    Json out;
    // Stopped means undecided and becomes null. Impossible and Exhausted both become false.
    out["feasible"] = outcome == TFillOutcome::Complete ? Json(true)
                      : outcome == TFillOutcome::Stopped ? Json(nullptr)
                                                         : Json(false);
    out["impossible"] = Json::array();
    out["slots"] = Json::array();
    for (const TSlotReport& s : found.wordSlots) {
        out["slots"].push_back({{"x", s.start.x},
                                {"y", s.start.y},
                                {"direction", DirectionName(s.start.direction)},
                                {"length", s.length},
                                {"candidates", s.candidates}});
        // Every word appears under slots. Only words with zero candidates are also listed under
        // impossible, together with their squares as [x, y] pairs.
        if (s.candidates > 0)
            continue;
        Json squares = Json::array();
        for (const TPoint& p : s.squares)
            squares.push_back({p.x, p.y});
        out["impossible"].push_back(
            {{"x", s.start.x}, {"y", s.start.y}, {"direction", DirectionName(s.start.direction)}, {"squares", squares}});
    }
    return out;
}

// Prints the verdict first, then each word nothing fits, then the candidate count of every word.
// Exhausted falls under "not fillable", the same as Impossible.
void PrintCheck(const TFeasibility& found, TFillOutcome outcome, double timeLimit)
{
    if (outcome == TFillOutcome::Complete)
        std::printf("fillable: a full fill exists\n");
    else if (outcome == TFillOutcome::Stopped)
        std::printf("undecided: no full fill found within %g s\n", timeLimit);
    else
        std::printf("not fillable: no full fill exists\n");
    for (const TSlotReport& s : found.wordSlots) {
        if (s.candidates > 0)
            continue;
        std::printf("impossible: the %s word at %d,%d, squares", DirectionName(s.start.direction), s.start.x,
                    s.start.y);
        for (const TPoint& p : s.squares)
            std::printf(" %d,%d", p.x, p.y);
        std::printf("\n");
    }
    for (const TSlotReport& s : found.wordSlots)
        std::printf("%s %d,%d length %d: %d candidates\n", DirectionName(s.start.direction), s.start.x, s.start.y,
                    s.length, s.candidates);
}

// Loads the lexicons and the puzzle, surveys every word's candidates once, and runs the full
// search only when no word is already impossible, under a watchdog for the time limit.
int Check(const TCheckArguments& a)
{
    const auto gdb = OpenLexicons();
    if (!gdb)
        return 1;
    LoadSearchSettings(*gdb);
    TRindo puzzle;
    puzzle.Lexicon = gdb.get();
    if (!LoadPuzzleFile("check", a.file, puzzle))
        return 1;
    puzzle.Renumber(-1, -1);

    std::atomic<bool> stop{false};
    TFillRandom random;
    // The seed is only fixed when --seed is given; otherwise each run can explore differently.
    random.Seed(a.seed ? *a.seed : std::random_device{}());
    TFillProgress progress;
    // stop is the same flag the watchdog sets, and the scope is WholeGrid, so the strong search
    // covers every empty word, not one connected group.
    TStrongFill fill(puzzle, *gdb, a.options, TLexiconLimits{gdb->LexiconWeights}, random, stop, progress,
                     TFillScope::WholeGrid);
    // The survey comes before FeasibilityOf, which reads the candidate counts it leaves in fill.
    fill.Survey();
    const TFeasibility found = FeasibilityOf(puzzle, fill);
    TFillOutcome outcome = TFillOutcome::Impossible;
    // When some word has no candidate, no search and no watchdog run, and the outcome stays
    // Impossible, which gives exit status 3.
    if (!found.Impossible()) {
        // The limit counts from here, not from program start, and the watchdog is destroyed when
        // this block ends, so it cannot set stop during printing.
        const TCheckWatchdog watchdog(a.timeLimit, stop);
        // Strong passes the latest possible time point as its deadline, so only the watchdog's
        // stop flag can cut it short.
        outcome = a.options.strategy == TFillStrategy::Strong
                      ? fill.Solve(TStrongFill::TClock::time_point::max())
                      : ClassicFillOfGrid(puzzle, *gdb, a, found, stop);
    }
    if (a.json)
        std::printf("%s\n", CheckJson(found, outcome).dump(2).c_str());
    else
        PrintCheck(found, outcome, a.timeLimit);
    // Complete gives 0, Stopped gives 4, and Impossible or Exhausted give 3. OnRun turns a nonzero
    // status into a CLI::RuntimeError, which RunCommandLine returns as the exit status.
    return outcome == TFillOutcome::Complete ? 0 : outcome == TFillOutcome::Stopped ? UndecidedInTime : NoFillExists;
}

} // namespace

void AddCheckCommand(CLI::App& app)
{
    CLI::App& command = *app.add_subcommand(
        "check", "Tells whether the puzzle's empty words can still be filled, which words nothing fits, and how many "
                 "candidates each word keeps. Exit status 0: a fill exists, 3: none can, 4: undecided within the limit");
    auto a = std::make_shared<TCheckArguments>();
    // Set before AddFillOptions, so the --strategy help shows strong as the default for check.
    a->options.strategy = TFillStrategy::Strong;
    command.add_option("FILE", a->file, "Puzzle to check")->required();
    command.add_flag("--json", a->json, "Print one JSON object");
    AddTimeLimit(command, "--limit", "Give the full fill up after this many seconds (default 10)", a->timeLimit);
    AddFillOptions(command, a->options, a->seed);
    OnRun(command, [a] { return Check(*a); });
}

} // namespace rindo::cli
