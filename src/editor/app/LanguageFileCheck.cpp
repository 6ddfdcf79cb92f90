/*
 * Builds what start-up shows for a language file that cannot be read. LanguageFileProblemOf sorts
 * the file into missing, empty or otherwise damaged. LanguageFileMessage puts the fixed warning
 * before a translated line about that problem and a line of advice. ReportLanguageFileProblem
 * beeps and shows the result.
 */
#include "editor/app/LanguageFileCheck.h"

#include "editor/widgets/Dialogs.h"
#include "qt/QtText.h"

#include <QCoreApplication>

#include <filesystem>

namespace rindo {

namespace {

// The warning and its caption as the program has always shown them.
const char* const WarningText = "ENG: Can\xB4t load the language file!";
const char* const WarningCaption = "HUN: Hi\xE1nyz\xF3 nyelvf\xE1jl!";

QString Translated(const char* text) { return QCoreApplication::translate("LanguageFileCheck", text); }

} // namespace

TLanguageFileProblem LanguageFileProblemOf(const std::string& path)
{
    std::error_code error;
    // With an error_code, exists returns false instead of throwing when the check itself fails, so
    // such a file is also reported as Missing.
    if (!std::filesystem::exists(path, error))
        return TLanguageFileProblem::Missing;
    // Empty only for a size of 0 read without error; a failed size read, or any file with content,
    // counts as Damaged.
    return std::filesystem::file_size(path, error) == 0 && !error ? TLanguageFileProblem::Empty
                                                                  : TLanguageFileProblem::Damaged;
}

std::string LanguageFileMessage(const std::string& path)
{
    QString problem;
    switch (LanguageFileProblemOf(path)) {
    case TLanguageFileProblem::Missing:
        problem = Translated("The language file %1 does not exist.");
        break;
    case TLanguageFileProblem::Empty:
        problem = Translated("The language file %1 is empty.");
        break;
    case TLanguageFileProblem::Damaged:
        problem = Translated("The language file %1 is damaged or is not a language file.");
        break;
    }
    const QString file = FileNameText(path);
    const QString advice =
        Translated("Copy a language file of this program (languages/<code>/KVINDO3.LNG of the data folder) to %1, "
                   "or compile one from its source with: rindo-cli lng compile <source> %1");
    // The fixed warning's bytes go out as they stand; only the translated lines are converted to
    // code page 1250, and each %1 becomes the file's name.
    return WarningText + ToCp1250("\n\n" + problem.arg(file) + "\n" + advice.arg(file));
}

void ReportLanguageFileProblem(Dialogs& dialogs, const std::string& path)
{
    dialogs.Beep();
    dialogs.Message(nullptr, LanguageFileMessage(path), WarningCaption);
}

} // namespace rindo
