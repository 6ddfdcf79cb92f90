// What start-up tells the user when the language file cannot be read: the fixed
// bilingual warning, then which file it is, what is wrong with it and what to
// do. The file itself is never written.
#pragma once

#include <string>

namespace rindo {

class Dialogs;

enum class TLanguageFileProblem { Missing, Empty, Damaged };

TLanguageFileProblem LanguageFileProblemOf(const std::string& path);
// The message box text (code page 1250).
std::string LanguageFileMessage(const std::string& path);
// Beeps and shows the message; the program ends after it.
void ReportLanguageFileProblem(Dialogs& dialogs, const std::string& path);

} // namespace rindo
