// suggest: lists what the word search window would list for a word of a
// puzzle: the word's pattern with cicamica tokens, searched with the budget
// and filters of the window.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/FillSetup.h"
#include "cli/LexiconSession.h"

#include "base/Cp1250.h"
#include "base/LetterTables.h"
#include "fill/AutoSearchThread.h"
#include "lexicon/ResultItem.h"
#include "lexicon/TextCompare.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

namespace rindo::cli {

namespace {

// Collects the results of one search and lets the command wait for its end.
class TCollectingListener : public TSearchListener {
public:
    // Calls are serialised by the mutex. Every item is kept, and true is returned each time.
    bool ResultFound(const std::string& item) override
    {
        std::lock_guard lock(mutex_);
        items_.push_back(item);
        return true;
    }
    // Records the status and wakes Wait. The count and flag it is given are not used.
    void SearchFinished(const std::string& status, int, bool) override
    {
        std::lock_guard lock(mutex_);
        status_ = status;
        finished_ = true;
        done_.notify_all();
    }
    // The results in the order of the window's sorted list, and the status line.
    std::vector<std::string> Wait(std::string& status)
    {
        std::unique_lock lock(mutex_);
        // Blocks until SearchFinished has set finished_.
        done_.wait(lock, [this] { return finished_; });
        status = status_;
        // The stable sort keeps items that CompareText rates equal in the order they arrived.
        std::stable_sort(items_.begin(), items_.end(),
                         [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
        return items_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<std::string> items_;
    std::string status_;
    bool finished_ = false;
};

struct TSuggestArguments {
    std::string file;
    TSlotArgument slot;
    TSearchOptions options;
};

// The lexicons are opened and the search settings loaded before the puzzle is loaded at the slot.
int Suggest(const TSuggestArguments& a)
{
    const auto gdb = OpenLexicons();
    if (!gdb)
        return 1;
    LoadSearchSettings(*gdb);
    TRindo puzzle;
    if (!LoadPuzzleAtSlot("suggest", a.file, puzzle, *gdb, a.slot))
        return 1;

    // The pattern is the word at the given slot and direction, upper-cased. It is echoed on stderr
    // so stdout holds only the results.
    const std::string pattern = ToUpperLetters(puzzle.WordPattern(a.slot.direction, a.slot.at.x, a.slot.at.y, true));
    std::fprintf(stderr, "pattern: %s\n", Cp1250ToUtf8(pattern).c_str());
    TCollectingListener listener;
    std::string status;
    std::vector<std::string> items;
    {
        TAutoSearchThread search(*gdb, listener);
        search.SetOptions(a.options);
        search.RequestSearch(pattern);
        items = listener.Wait(status);
    }
    for (const std::string& item : items) {
        TResultFields f;
        // Items that ParseResultItem cannot split are skipped.
        if (!ParseResultItem(item, f))
            continue;
        // A difficulty of 10 prints as "-", and any other value prints as its number.
        const std::string difficulty = f.difficulty == 10 ? "-" : std::to_string(f.difficulty);
        std::printf("%s\t%s\t%s\n", Cp1250ToUtf8(f.word).c_str(), Cp1250ToUtf8(gdb->NameOf(f.lexicon)).c_str(),
                    difficulty.c_str());
    }
    std::fprintf(stderr, "%s\n", Cp1250ToUtf8(status).c_str());
    return 0;
}

} // namespace

void AddSuggestCommand(CLI::App& app)
{
    CLI::App& command = *app.add_subcommand(
        "suggest", "Lists the words the word search window offers for a word: headword, lexicon, difficulty");
    auto a = std::make_shared<TSuggestArguments>();
    TSearchOptions& o = a->options;
    command.add_option("FILE", a->file, "Puzzle holding the word")->required();
    AddSlotOptions(command, a->slot);
    // The budget is limited to 0 .. 10, and the help shows the initial value of the option as its
    // default.
    command.add_option("--budget", o.budget, "Letters allowed outside their letter-class sets")
        ->check(CLI::Range(0, 10))
        ->capture_default_str();
    AddWordFilterFlags(command, o.withDefinitionOnly, o.wholeHeadwordsOnly, o.accentExact, o.cicamica);
    OnRun(command, [a] { return Suggest(*a); });
}

} // namespace rindo::cli
