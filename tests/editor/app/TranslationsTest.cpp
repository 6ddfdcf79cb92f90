// Texts outside the language file follow its language: Qt's standard buttons
// and dialogs, and the program's own compiled translations.
#include "EditorFixture.h"

#include "editor/app/AboutBox.h"
#include "editor/app/StartupOptions.h"
#include "editor/app/Translations.h"
#include "qt/QtText.h"
#include "BuildPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace rindo::test {
namespace {

const QString OurTranslations = QString::fromStdString(buildpaths::DataDir() + "/translations");

// Installed translators are children of the application; each test removes its own.
class TranslationsTest : public ::testing::Test {
protected:
    void TearDown() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }

    static QString CancelButtonText()
    {
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    }
};

TEST_F(TranslationsTest, TheLanguageFileNamesItsLanguageOnTheFirstLineOfItsLanguageCaption)
{
    struct Case {
        const char* text; // caption 313 in code page 1250
        QLocale::Language language;
    };
    const Case cases[] = {
        {"magyar\r\nmagyar \xE1\x62\xE9\x63\xE9", QLocale::Hungarian}, // the Hungarian file names itself
        {"English\r\nA to Z", QLocale::English},
        {"Hungarian", QLocale::Hungarian}, // the English name serves too
        {"  DEUTSCH \r\n", QLocale::German},
        {"Klingonese\r\nA to Z", QLocale::C},
        {"", QLocale::C},
    };
    for (const Case& c : cases) {
        std::vector<std::string> captions(313);
        captions[312] = c.text;
        EXPECT_EQ(LanguageNamedBy(captions), c.language) << c.text;
    }
    EXPECT_EQ(LanguageNamedBy(Hungarian().Captions), QLocale::Hungarian);
    EXPECT_EQ(LanguageNamedBy({}), QLocale::C);
}

TEST_F(TranslationsTest, HungarianTranslatesQtsButtonsAndTheProgramsOwnTexts)
{
    EXPECT_GE(InstallTranslations(*qApp, QLocale::Hungarian, OurTranslations), 2);
    EXPECT_EQ(CancelButtonText(), QStringLiteral("Mégse"));
    EXPECT_TRUE(StartupHelpText().contains(QStringLiteral("Indítás a nyitókép nélkül.")));
}

TEST_F(TranslationsTest, EnglishOrALanguageWithoutTranslationsStaysEnglishWithoutAnError)
{
    for (const QLocale::Language language : {QLocale::English, QLocale::C, QLocale::Welsh}) {
        EXPECT_EQ(InstallTranslations(*qApp, language, OurTranslations), 0) << int(language);
        EXPECT_EQ(CancelButtonText(), QStringLiteral("Cancel"));
        EXPECT_TRUE(StartupHelpText().contains(QStringLiteral("Start without the splash screen.")));
    }
    EXPECT_EQ(InstallTranslations(*qApp, QLocale::Hungarian, QStringLiteral("/nonexistent")), 1); // Qt's only
}

// The texts of the about dialog: its labels, then the credit lines.
QStringList AboutTexts()
{
    AboutBox box;
    box.becomeDialog();
    QStringList texts = {box.versionLabel->text(), box.statusLabel->text(), box.madeWithLabel->text()};
    for (int line = 0; line < AboutBox::CreditLineCount; ++line)
        texts << box.creditLine(line);
    return texts;
}

// Only the product's name, the line that is Hungarian already and the empty
// credit lines stay as they are.
TEST_F(TranslationsTest, TheAboutBoxSpeaksTheInterfaceLanguage)
{
    const QStringList english = AboutTexts();
    ASSERT_GE(InstallTranslations(*qApp, QLocale::Hungarian, OurTranslations), 2);
    const QStringList hungarian = AboutTexts();
    ASSERT_EQ(hungarian.size(), english.size());
    const int creditsFrom = 3;
    for (int i = 0; i < english.size(); ++i) {
        const bool kept = i == creditsFrom || i == creditsFrom + 1 || english[i].isEmpty();
        EXPECT_EQ(hungarian[i] == english[i], kept) << qPrintable(english[i]) << " | " << qPrintable(hungarian[i]);
    }
}

TEST_F(TranslationsTest, EveryLinguistSourceIsCompiledIntoTheDataFolder)
{
    const QDir sources(QString::fromStdString(buildpaths::SourceDir() + "/lang/qt"));
    const QStringList ts = sources.entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(ts.isEmpty());
    for (const QString& file : ts) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(QFileInfo(file).completeBaseName(), OurTranslations)) << qPrintable(file);
        EXPECT_FALSE(translator.isEmpty()) << qPrintable(file);
    }
}

} // namespace
} // namespace rindo::test
