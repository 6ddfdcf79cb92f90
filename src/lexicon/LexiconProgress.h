// How the long lexicon operations talk to whoever runs them: a window with a
// progress bar and two labels, or the command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace rindo {

// What a stop request left in force when it ended a re-index or the import of a
// whole lexicon; the index is complete either way.
enum class TStopOutcome {
    ReindexStopped,  // the previous index stays, untouched
    ReindexFinished, // the stop came after the new index was finished: the new one is used
    ImportStopped,   // the lexicon was not imported; the index is as it was before it
    ImportFinished,  // the stop came after the lexicon was imported and indexed: it is kept
};

// What an import added to the lexicons, each entry whole and indexed.
struct TImportCounts {
    int64_t entries = 0;
    int64_t words = 0; // word index records: a headword of several words gives several

    void Add(const TImportCounts& more)
    {
        entries += more.entries;
        words += more.words;
    }
};

class TLexiconProgress {
public:
    virtual ~TLexiconProgress() = default;
    // The upper label: which lexicon or file is being worked on.
    virtual void SetTitle(const std::string&) {}
    // The lower label: what is being done.
    virtual void SetLabel(const std::string&) {}
    virtual void SetRange(int64_t /*min*/, int64_t /*max*/) {}
    virtual void SetPosition(int64_t /*position*/) {}
    // Called once per record or line: the place to let pending interface work run.
    // False asks the operation to stop at the next point where the files are consistent.
    virtual bool KeepGoing() { return true; }
    // A failure to report (the window beeps and shows a message box).
    virtual void Warn(const std::string& /*text*/) {}
    // A word list holds a character that the lexicons cannot store; line counts
    // from 1. The window and the command line show the character itself.
    virtual void WarnUnmappable(const std::string& path, size_t line, char32_t character)
    {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(character));
        Warn(path + ", line " + std::to_string(line) + ": " + code);
    }
    // How a stopped re-index or lexicon import ended; lexicon is the name of the
    // lexicon being imported (empty for a re-index).
    virtual void Stopped(TStopOutcome /*outcome*/, const std::string& /*lexicon*/) {}
    // Once at the end of every import, with what it added over all its files.
    virtual void Imported(const TImportCounts& /*added*/) {}
    // A yes/no question; the default answer is no.
    virtual bool Ask(const std::string& /*question*/, const std::string& /*caption*/) { return false; }
};

// Both labels empty and the bar back at its start, as after every operation.
inline void ClearProgress(TLexiconProgress& progress)
{
    progress.SetTitle({});
    progress.SetLabel({});
    progress.SetRange(0, 100);
    progress.SetPosition(0);
}

} // namespace rindo
