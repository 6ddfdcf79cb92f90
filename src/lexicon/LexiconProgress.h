// How the long lexicon operations talk to whoever runs them: a window with a
// progress bar and two labels, or the command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace rindo {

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
    // A yes/no question; the default answer is no.
    virtual bool Ask(const std::string& /*question*/, const std::string& /*caption*/) { return false; }
};

} // namespace rindo
