// The lexicon operations that rebuild or thin out the whole index: deleting a
// lexicon and re-indexing every one.
#include "lexicon/LexiconOperations.h"

#include "base/LanguageTexts.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconProgress.h"

#include <filesystem>

namespace rindo {

namespace {

// Inside the index folder: where a re-index builds the new index.
constexpr const char* ReindexFolderName = "Reindex/";

} // namespace

bool DeleteLexicon(TGDB& gdb, int number, TLexiconProgress& progress)
{
    const bool deleted = gdb.DeleteLexiconFile(number);
    progress.SetRange(1, MaxWordLength);
    // Not stoppable: the index must not keep words of a lexicon that is gone.
    for (int length = 1; length <= MaxWordLength; ++length) {
        progress.SetPosition(length);
        progress.KeepGoing();
        gdb.RemoveLexiconFromIndex(length, number, 0);
    }
    ClearProgress(progress);
    gdb.RefreshLexiconList();
    return deleted;
}

// The new index is built in a folder of its own inside the index folder and
// takes the place of the old one only when it is complete.
bool ReindexLexicons(TGDB& gdb, TLexiconProgress& progress)
{
    gdb.RefreshLexiconList();
    const std::string staging = gdb.IndexFolder() + ReindexFolderName;
    std::error_code error;
    std::filesystem::remove_all(staging, error);
    if (!std::filesystem::create_directories(staging, error)) {
        progress.Warn(LanguageText(Text::LexiconNotRead));
        return false;
    }
    bool ok = true, stopped = false, written = true;
    {
        TGDB fresh({}, gdb.LexiconFolder(), staging);
        for (int pos = 0; pos < gdb.LexiconCount && !stopped && written; ++pos) {
            progress.SetTitle(gdb.LexiconName[size_t(pos)]);
            const TIndexOutcome outcome = fresh.IndexLexicon(gdb.LexiconNumberAt[size_t(pos)], progress);
            stopped = outcome == TIndexOutcome::Stopped;
            written = outcome != TIndexOutcome::Unwritten;
            ok = ok && outcome == TIndexOutcome::Done;
        }
    }
    // A lexicon that cannot be read stays out of the new index; an index that
    // could not be written in full is not taken.
    if (!stopped && written && !gdb.TakeIndexFiles(staging)) {
        progress.Warn(LanguageText(Text::LexiconNotRead));
        ok = false;
    }
    std::filesystem::remove_all(staging, error);
    ClearProgress(progress);
    gdb.RefreshLexiconList();
    if (stopped)
        progress.Stopped(TStopOutcome::ReindexStopped, {});
    else if (written && !progress.KeepGoing())
        progress.Stopped(TStopOutcome::ReindexFinished, {});
    return ok && !stopped;
}

} // namespace rindo
