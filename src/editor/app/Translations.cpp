/*
 * Picks a QLocale language from the name in caption 313 of the language file and installs
 * translators for it: Qt's own qtbase file, then each of the program's files for that language
 * code.
 */
#include "editor/app/Translations.h"

#include "qt/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace rindo {

namespace {

constexpr int LanguageNameCaption = 313;

bool Install(QCoreApplication& app, const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(file, folder))
        return false;
    app.installTranslator(translator.release()); // the application owns it
    return true;
}

} // namespace

QLocale::Language LanguageNamedBy(const std::vector<std::string>& captions)
{
    const QString name = CaptionText(captions, LanguageNameCaption).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (name.isEmpty())
        return QLocale::C;
    // Every language with locale data is tried in enum order, and the name is matched
    // case-insensitively against its native or English name, e.g. Deutsch or German gives
    // QLocale::German. The first match wins.
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = QLocale::Language(l);
        const QLocale locale(language);
        if (locale.language() != language)
            continue; // no locale data for it
        if (name.compare(locale.nativeLanguageName(), Qt::CaseInsensitive) == 0 ||
            name.compare(QLocale::languageToString(language), Qt::CaseInsensitive) == 0)
            return language;
    }
    return QLocale::C;
}

int InstallTranslations(QCoreApplication& app, QLocale::Language language, const QString& folder)
{
    if (language == QLocale::C || language == QLocale::English)
        return 0; // every source text is English
    // Only the language part of the locale name is used, e.g. de_DE gives de, so files named like
    // *_de.qm are loaded.
    const QString code = QLocale(language).name().section(QLatin1Char('_'), 0, 0);
    int installed = 0;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    installed += Install(app, QStringLiteral("qtbase_") + code, qtFolder);
    const QStringList ours = QDir(folder).entryList({QStringLiteral("*_%1.qm").arg(code)}, QDir::Files, QDir::Name);
    // Qt searches the last-installed translator first, so the program's own files take precedence
    // over qtbase.
    for (const QString& file : ours)
        installed += Install(app, file, folder);
    return installed;
}

} // namespace rindo
