// What every lexicon subcommand starts from: the language file read (it gives the
// alphabet and the message texts), the folders made, the engine and its list of
// lexicons ready; and a progress display on stderr.
#pragma once

#include "lexicon/GDB.h"
#include "lexicon/LexiconProgress.h"

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace rindo::cli {

// nullptr (after a message on stderr) when the language file or the folders
// cannot be had.
std::unique_ptr<TGDB> OpenLexicons();

// Percentages on one line of stderr that is rewritten in place on a terminal;
// Ctrl+C asks the running operation to stop.
class TCliProgress : public TLexiconProgress {
public:
    explicit TCliProgress(bool answerYes = false);
    ~TCliProgress() override;
    void SetTitle(const std::string& text) override;
    void SetLabel(const std::string& text) override;
    void SetRange(int64_t min, int64_t max) override;
    void SetPosition(int64_t position) override;
    bool KeepGoing() override;
    void Warn(const std::string& text) override;
    void WarnUnmappable(const std::string& path, size_t line, char32_t character) override;
    void Stopped(TStopOutcome outcome, const std::string& lexicon) override;
    void Imported(const TImportCounts& added) override;
    bool Ask(const std::string& question, const std::string& caption) override;

private:
    void Show();
    void EndLine();

    bool terminal_;
    bool answerYes_;
    std::string title_, label_;
    int64_t min_ = 0, max_ = 100, position_ = 0;
    int shownPercent_ = -1;
    bool lineOpen_ = false;
};

// Code page 1250 text of the program as UTF-8 for the terminal, and back.
std::string Out(const std::string& text);
std::string In(const std::string& text);

// A lexicon number given on the command line that names a listed lexicon.
bool ListedLexicon(const TGDB& gdb, const std::string& text, int& number);

// Makes run, given the opened lexicons, the action of a lexicon subcommand;
// the exit status is 1 when they cannot be opened.
void OnLexiconRun(CLI::App& command, std::function<int(TGDB&)> run);

// The add, remove and search subcommands of lexicon.
void AddLexiconEntryCommands(CLI::App& lexicon);

} // namespace rindo::cli
