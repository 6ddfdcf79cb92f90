// The first start of an installed program: lexicon 0 built from the thesaurus
// in a window of its own, and the message about it.
#include "EditorFixture.h"

#include "editor/app/FirstLexiconWindow.h"
#include "lexicon/GDB.h"
#include "qt/QtText.h"

#include <filesystem>
#include <fstream>

namespace rindo::test {
namespace {

// Both tests build through the editor's own lexicon database and first create its lexicon and
// index folders.
class FirstLexiconWindowTest : public EditorTest {
protected:
    TGDB& gdb() { return *editor->lexicons; }
    void MakeLexiconFolders()
    {
        std::filesystem::create_directories(gdb().LexiconFolder());
        std::filesystem::create_directories(gdb().IndexFolder());
    }
};

TEST_F(FirstLexiconWindowTest, TheThesaurusIsBuiltOffTheInterfaceAndTheWindowClosesWhenDone)
{
    MakeLexiconFolders();
    const std::string thesaurus = TempFile("th_hu_HU_v2.dat");
    // A header line, then two headwords with one meaning line each. That is where the headword
    // count of 2 checked in the report comes from.
    std::ofstream(thesaurus, std::ios::binary) << "UTF-8\nalma|1\n|gyümölcs\nkörte|1\n|gyümölcs\n";
    FirstLexiconWindow window(gdb(), dialogs, &main());
    // build returns only after the work is done, and by then the window must already be hidden.
    const TFirstLexicon made = window.build(thesaurus);
    EXPECT_EQ(made.outcome, TFirstLexiconOutcome::Built);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(gdb().LexiconCount, 1);
    const QString report = FirstLexiconReport(made, gdb(), thesaurus);
    EXPECT_TRUE(report.contains(QStringLiteral("Magyar szinonimák"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QString::fromStdString(thesaurus)));
    EXPECT_TRUE(report.contains(QStringLiteral(" 2 "))) << "the number of headwords: " << report.toStdString();
}

TEST_F(FirstLexiconWindowTest, WithoutAThesaurusTheMessageSaysHowToFillTheEmptyLexicon)
{
    MakeLexiconFolders();
    FirstLexiconWindow window(gdb(), dialogs, &main());
    // With no thesaurus file there, the outcome is NoThesaurus, yet lexicon 0 still exists (count
    // 1) and is empty.
    const TFirstLexicon made = window.build(TempFile("none.dat"));
    EXPECT_EQ(made.outcome, TFirstLexiconOutcome::NoThesaurus);
    EXPECT_EQ(gdb().LexiconCount, 1);
    // The report is given a system path of its own, not the one build was given.
    const QString report = FirstLexiconReport(made, gdb(), "/usr/share/mythes/none.dat");
    EXPECT_TRUE(report.contains(QStringLiteral("mythes-hu"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("F7"))) << report.toStdString();
}

} // namespace
} // namespace rindo::test
