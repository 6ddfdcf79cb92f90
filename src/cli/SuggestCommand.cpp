// suggest: lists what the word search window would list for a word of a
// puzzle: the word's pattern with cicamica tokens, searched with the budget
// and filters of the window.
#include "cli/ArgumentParsing.h"
#include "cli/Commands.h"
#include "cli/FillSetup.h"
#include "cli/LexiconSession.h"

#include "fill/AutoSearchThread.h"
#include "base/LetterTables.h"
#include "lexicon/ResultItem.h"
#include "lexicon/TextCompare.h"
#include "base/Cp1250.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace rindo::cli {

namespace {

const char* const Usage = "rindo-cli suggest: expected FILE --at X,Y --dir across|down [--budget 0..10] "
                          "[--cicamica] [--accent-exact] [--with-def] [--whole]\n";

// Collects the results of one search and lets the command wait for its end.
class TCollectingListener : public TSearchListener {
public:
    bool ResultFound(const std::string& item) override
    {
        std::lock_guard lock(mutex_);
        items_.push_back(item);
        return true;
    }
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
        done_.wait(lock, [this] { return finished_; });
        status = status_;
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

} // namespace

int Suggest(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const auto slot = TakeSlot(args);
    const auto budget = TakeOption(args, "--budget");
    TSearchOptions options;
    options.cicamica = TakeFlag(args, "--cicamica");
    options.accentExact = TakeFlag(args, "--accent-exact");
    options.withDefinitionOnly = TakeFlag(args, "--with-def");
    options.wholeHeadwordsOnly = TakeFlag(args, "--whole");
    const auto budgetValue = budget ? IntegerIn(*budget, 0, 10) : std::optional<int>(0);
    if (!slot || !budgetValue || args.size() != 1) {
        std::fputs(Usage, stderr);
        return 2;
    }
    options.budget = *budgetValue;
    const auto gdb = OpenLexicons();
    if (!gdb)
        return 1;
    LoadSearchSettings(*gdb);
    TRindo puzzle;
    if (!LoadPuzzleAtSlot("suggest", args[0], puzzle, *gdb, *slot))
        return 1;

    const std::string pattern = ToUpperLetters(puzzle.WordPattern(slot->direction, slot->at.x, slot->at.y, true));
    std::fprintf(stderr, "pattern: %s\n", Cp1250ToUtf8(pattern).c_str());
    TCollectingListener listener;
    std::string status;
    std::vector<std::string> items;
    {
        TAutoSearchThread search(*gdb, listener);
        search.SetOptions(options);
        search.RequestSearch(pattern);
        items = listener.Wait(status);
    }
    for (const std::string& item : items) {
        TResultFields f;
        if (!ParseResultItem(item, f))
            continue;
        const std::string difficulty = f.difficulty == 10 ? "-" : std::to_string(f.difficulty);
        std::printf("%s\t%s\t%s\n", Cp1250ToUtf8(f.word).c_str(), Cp1250ToUtf8(gdb->NameOf(f.lexicon)).c_str(),
                    difficulty.c_str());
    }
    std::fprintf(stderr, "%s\n", Cp1250ToUtf8(status).c_str());
    return 0;
}

} // namespace rindo::cli
