/*
 * Opens the lexicon database for the lexicon subcommands and reports their long operations on
 * stderr. OpenLexicons loads the language texts, makes the lexicon folders, builds the TGDB and,
 * on the first start of an installed program, a first lexicon; OnLexiconRun puts that opening off
 * until a subcommand runs. TCliProgress is the progress sink given to lexicon operations: a
 * redrawn percentage line on a terminal, one line per step otherwise, a fixed answer to each
 * question, and Ctrl+C turned into a stop request through a file-wide flag. In and Out convert
 * between the UTF-8 of the command line and code page 1250.
 */
#include "cli/LexiconSession.h"

#include "base/Cp1250.h"
#include "base/Folders.h"
#include "base/InstalledData.h"
#include "base/LanguageFile.h"
#include "base/LanguageTexts.h"
#include "cli/CommandLine.h"
#include "lexicon/FirstLexicon.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace rindo::cli {

namespace {

// Written by the signal handler and read by KeepGoing; each TCliProgress constructor clears it, so
// a stop applies to the progress object live at the time.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int)
{
    // A handler may only store to a volatile sig_atomic_t, so it sets the flag and the operation
    // stops itself when KeepGoing returns false.
    interrupted = 1;
    // A second Ctrl+C ends the program at once.
    std::signal(SIGINT, SIG_DFL);
}

// The first start of an installed program: lexicon 0 from the thesaurus, or an
// empty one, and a line on stderr that says which.
void MakeFirstLexicon(TGDB& gdb)
{
    // The outcome only decides the message; OpenLexicons returns the database whichever case
    // occurs.
    TCliProgress progress;
    const TFirstLexicon made = BuildLexiconFromThesaurus(gdb, HungarianThesaurus, progress);
    switch (made.outcome) {
    case TFirstLexiconOutcome::Built:
        std::fprintf(stderr, "rindo-cli: first start: lexicon %d built from %s, %zu headwords\n", made.number,
                     HungarianThesaurus, made.headwords);
        break;
    case TFirstLexiconOutcome::NoThesaurus:
        std::fprintf(stderr,
                     "rindo-cli: first start: no thesaurus at %s (Debian package mythes-hu), lexicon %d is empty; "
                     "import a word list with: rindo-cli lexicon import FILE.txt --into %d\n",
                     HungarianThesaurus, made.number, made.number);
        break;
    case TFirstLexiconOutcome::Failed:
        std::fprintf(stderr, "rindo-cli: first start: no lexicon could be built from %s\n", HungarianThesaurus);
        break;
    }
}

} // namespace

std::unique_ptr<TGDB> OpenLexicons()
{
    const TFolders folders = FoldersFor(DefaultDataFolder());
    TLanguage language;
    // Without the language texts nothing is opened; OnLexiconRun then exits with 1.
    if (!LoadLanguageFile(folders.LanguageFile, language)) {
        std::fprintf(stderr, "rindo-cli lexicon: cannot read the language file %s\n", folders.LanguageFile.c_str());
        return nullptr;
    }
    // As at start-up: the text names the largest number of lexicons.
    const size_t noMoreLexicons = size_t(Text::NoMoreLexicons) - 1; // Messages[0] is text 1
    // Text n is at index n - 1; the size check leaves a shorter message list unchanged.
    if (language.Messages.size() > noMoreLexicons)
        language.Messages[noMoreLexicons] += " " + std::to_string(MaxLexicons);
    ApplyLanguage(language);
    // First start is read before the folders are made, and the first lexicon is built only after
    // RefreshLexiconList has read the existing list.
    const bool firstStart = IsFirstStartOfInstalled(folders);
    if (!EnsureLexiconFolders(folders)) {
        std::fprintf(stderr, "rindo-cli lexicon: cannot create %s and %s\n", folders.Lexicon.c_str(),
                     folders.Index.c_str());
        return nullptr;
    }
    auto gdb = std::make_unique<TGDB>(folders.Style, folders.Lexicon, folders.Index);
    gdb->RefreshLexiconList();
    if (firstStart)
        MakeFirstLexicon(*gdb);
    return gdb;
}

// terminal_ chooses between the redrawn line and plain lines; the constructor clears any earlier
// stop and installs the handler, which the destructor removes again.
TCliProgress::TCliProgress(bool answerYes) : terminal_(isatty(STDERR_FILENO) == 1), answerYes_(answerYes)
{
    interrupted = 0;
    std::signal(SIGINT, OnInterrupt);
}

TCliProgress::~TCliProgress()
{
    EndLine();
    std::signal(SIGINT, SIG_DFL);
}

void TCliProgress::SetTitle(const std::string& text)
{
    title_ = text;
    // -1 makes the next Show print even at the same percentage, and marks the text as new for
    // non-terminal output.
    shownPercent_ = -1;
}

void TCliProgress::SetLabel(const std::string& text)
{
    label_ = text;
    shownPercent_ = -1;
}

void TCliProgress::SetRange(int64_t min, int64_t max)
{
    // Only stored; the next SetPosition uses it.
    min_ = min;
    max_ = max;
}

void TCliProgress::SetPosition(int64_t position)
{
    position_ = position;
    Show();
}

bool TCliProgress::KeepGoing()
{
    return interrupted == 0;
}

void TCliProgress::Show()
{
    if (title_.empty() && label_.empty())
        return;
    // A span of 1 when max is not above min avoids dividing by zero; e.g. min 0, max 200, position
    // 50 gives 25, and positions outside the range clamp to 0 or 100.
    const int64_t span = max_ > min_ ? max_ - min_ : 1;
    const int percent = int(std::clamp<int64_t>((position_ - min_) * 100 / span, 0, 100));
    // Repeated percentages print nothing, so a terminal line is redrawn at most 101 times per
    // text.
    if (percent == shownPercent_)
        return;
    const bool newText = shownPercent_ < 0;
    shownPercent_ = percent;
    const std::string text = Out(title_ + (title_.empty() || label_.empty() ? "" : " ") + label_);
    if (terminal_) {
        // \r and ESC[K return to the start of the line and clear it, so the line is redrawn in
        // place; lineOpen_ records that a newline is owed.
        std::fprintf(stderr, "\r\033[K%s %3d%%", text.c_str(), percent);
        lineOpen_ = true;
    } else if (newText) {
        // Not a terminal: one line for each step, no percentages.
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    std::fflush(stderr);
}

void TCliProgress::EndLine()
{
    // Every message method calls this first, so no message is printed onto the end of a progress
    // line.
    if (lineOpen_)
        std::fprintf(stderr, "\n");
    lineOpen_ = false;
}

void TCliProgress::Warn(const std::string& text)
{
    EndLine();
    std::fprintf(stderr, "rindo-cli lexicon: %s\n", Out(text).c_str());
}

void TCliProgress::WarnUnmappable(const std::string& path, size_t line, char32_t character)
{
    EndLine();
    std::fprintf(stderr, "rindo-cli lexicon: %s, line %zu: the character %s (U+%04X) cannot be stored in a lexicon\n",
                 path.c_str(), line, CodePointToUtf8(character).c_str(), unsigned(character));
}

void TCliProgress::Stopped(TStopOutcome outcome, const std::string& lexicon)
{
    EndLine();
    const std::string name = Out(lexicon);
    switch (outcome) {
    case TStopOutcome::ReindexStopped:
        std::fprintf(stderr, "rindo-cli lexicon: re-index stopped; the previous index is kept, complete\n");
        break;
    case TStopOutcome::ReindexFinished:
        std::fprintf(stderr, "rindo-cli lexicon: the new index was finished before the stop and is in use\n");
        break;
    case TStopOutcome::ImportStopped:
        std::fprintf(stderr, "rindo-cli lexicon: import stopped; %s was not imported, the index is as before\n",
                     name.c_str());
        break;
    case TStopOutcome::ImportFinished:
        std::fprintf(stderr, "rindo-cli lexicon: %s was imported and indexed before the stop; it is kept\n",
                     name.c_str());
        break;
    }
}

void TCliProgress::Imported(const TImportCounts& added)
{
    EndLine();
    std::fprintf(stderr, "rindo-cli lexicon: %lld entries and %lld words added\n", (long long)added.entries,
                 (long long)added.words);
}

// Nothing is read from the user: the question is printed with the fixed answer set at
// construction.
bool TCliProgress::Ask(const std::string& question, const std::string& caption)
{
    EndLine();
    std::fprintf(stderr, "%s: %s -> %s\n", Out(caption).c_str(), Out(question).c_str(),
                 answerYes_ ? "yes (--repair)" : "no (give --repair to repair)");
    return answerYes_;
}

std::string Out(const std::string& text)
{
    return Cp1250ToUtf8(text);
}

std::string In(const std::string& text)
{
    return Utf8ToCp1250(text);
}

bool ListedLexicon(const TGDB& gdb, const std::string& text, int& number)
{
    // Any text that names no listed lexicon is the same failure, numbers or not:
    // which numbers are listed depends on the data folder.
    const char* end = text.data() + text.size();
    // The whole text must be digits of a number: "3x" fails because stop is not at the end, " 3"
    // fails at the space, "-1" fails the range check.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The MaxLexicons check comes before indexing LexiconPositionOf, and a negative position means
    // the number is not listed.
    if (error != std::errc() || stop != end || number < 0 || number >= MaxLexicons ||
        gdb.LexiconPositionOf[size_t(number)] < 0) {
        std::fprintf(stderr, "rindo-cli lexicon: no lexicon number %s\n", text.c_str());
        return false;
    }
    return true;
}

void OnLexiconRun(CLI::App& command, std::function<int(TGDB&)> run)
{
    // The database is opened for each run and freed when the run returns; a failed open gives
    // status 1 without calling run.
    OnRun(command, [run = std::move(run)] {
        const auto gdb = OpenLexicons();
        return gdb ? run(*gdb) : 1;
    });
}

} // namespace rindo::cli
