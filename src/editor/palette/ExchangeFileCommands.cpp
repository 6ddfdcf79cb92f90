/*
 * Runs the ipuz and .puz import and export for the palette and shows their outcome in message
 * boxes. Texts are looked up through Qt translation in the "ExchangeFileCommands" context, then
 * converted to code page 1250 for the dialogs. A failure beeps and shows the report's single error
 * under an intro line. A success that has warnings shows all of them in one box, and a success
 * without warnings shows nothing.
 */
#include "editor/palette/ExchangeFileCommands.h"

#include "base/LanguageTexts.h"
#include "editor/widgets/Dialogs.h"
#include "files/ExchangeFile.h"
#include "qt/QtText.h"

#include <QCoreApplication>
#include <QStringList>

namespace rindo {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("ExchangeFileCommands", text);
}

// The reports speak UTF-8: they may name a character code page 1250 lacks.
std::string Shown(const QString& intro, const std::vector<std::string>& lines)
{
    // The intro comes first, then one line per report entry: an intro plus two warnings gives
    // three lines.
    QStringList text{intro};
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    return ToCp1250(text.join('\n'));
}

void ShowWarnings(Dialogs& dialogs, QWidget* parent, const TExchangeReport& report)
{
    if (!report.Warnings.empty())
        dialogs.Message(parent, Shown(Translated("Done, with these remarks:"), report.Warnings),
                        LanguageText(Text::Warning));
}

} // namespace

std::string ExchangeFileCommands::Filters()
{
    // The descriptions are translated, while the patterns stay fixed, in the "description|pattern"
    // pairs that the file dialogs take.
    return ToCp1250(Translated("ipuz crossword")) + "|*.ipuz|" + ToCp1250(Translated("Across Lite puzzle")) +
           "|*.puz";
}

bool ExchangeFileCommands::Import(Dialogs& dialogs, QWidget* parent, TRindo& r, const std::string& fileName)
{
    TExchangeReport report;
    // On failure, only the report's Error is shown; any warnings gathered before the failure are
    // not shown.
    if (!ImportPuzzle(fileName, r, report)) {
        dialogs.Beep();
        dialogs.Message(parent, Shown(Translated("The file was not opened:"), {report.Error}),
                        LanguageText(Text::LoadError));
        return false;
    }
    ShowWarnings(dialogs, parent, report);
    return true;
}

void ExchangeFileCommands::Export(Dialogs& dialogs, QWidget* parent, TRindo& r, const std::string& fileName)
{
    // Renumbers before writing, so the file takes its numbers from the grid as it now stands.
    r.Renumber(-1, -1);
    TExchangeReport report;
    if (!ExportPuzzle(r, fileName, report)) {
        dialogs.Beep();
        dialogs.Message(parent, Shown(Translated("The file was not written:"), {report.Error}),
                        LanguageText(Text::SaveError));
        return;
    }
    ShowWarnings(dialogs, parent, report);
}

} // namespace rindo
