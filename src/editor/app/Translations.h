// Translations of texts the language file does not hold: Qt's own (standard
// dialogs and buttons) and the program's (lang/qt/*.ts, compiled into the data
// folder's translations/). The language is the one the language file names.
#pragma once

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

class QCoreApplication;

namespace rindo {

// The language named by the first line of caption text 313 ("magyar",
// "English"), in its own name or in English; C when it names none Qt knows.
QLocale::Language LanguageNamedBy(const std::vector<std::string>& captions);
// Installs Qt's translation and every one of ours ("<Class>_<code>.qm" in
// folder) for the language. Returns the number installed; a language without
// any stays English.
int InstallTranslations(QCoreApplication& app, QLocale::Language language, const QString& folder);

} // namespace rindo
