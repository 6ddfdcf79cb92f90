// rindo-cli lexicon: the lexicons of a data folder kept from the command line.
#include "CliRun.h"
#include "BuildPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class LexiconCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy must succeed before any command runs, because each command below is given this
        // folder, and ASSERT in SetUp stops the test at once when it fails.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(buildpaths::DataDir()) + "/KVINDO3.LNG", dir_.filePath("KVINDO3.LNG")));
    }
    CliTextRun Cli(QStringList args)
    {
        // Tests pass only what follows "lexicon"; the subcommand is put in front here and the run
        // gets dir_'s path, so every test works on its own fresh folder.
        args.prepend("lexicon");
        return CliText(args, dir_.path());
    }
    // QTemporaryDir removes itself and its contents when the fixture is destroyed, so lexicons
    // created by one test never reach the next.
    QTemporaryDir dir_;
};

} // namespace

TEST_F(LexiconCommand, EntriesAreAddedFoundAndRemoved)
{
    // create prints the new lexicon's index: the first gets 0, a second name gets 1, and a
    // repeated name exits with status 1 without adding a third entry to list.
    EXPECT_EQ(Cli({"create", "Saját"}).out, "0\n");
    EXPECT_EQ(Cli({"create", "Saját"}).status, 1); // names are unique
    EXPECT_EQ(Cli({"create", "Nevek"}).out, "1\n");
    EXPECT_EQ(Cli({"list"}).out, "0\tSaját\n1\tNevek\n");
    // The newline in the definition comes back as "|" in search output, and the difficulty 3 fills
    // the third column.
    ASSERT_EQ(Cli({"add", "0", "Kis-asszony", "--def", "fiatal nő\nhölgy", "--difficulty", "3"}).status, 0);
    ASSERT_EQ(Cli({"add", "1", "alma"}).status, 0);
    // A word with braces and an index with no lexicon behind it (only 0 and 1 exist) are both
    // refused with status 1.
    EXPECT_EQ(Cli({"add", "0", "a{b}"}).status, 1);
    EXPECT_EQ(Cli({"add", "4", "alma"}).status, 1);

    // The hyphenated entry is found twice: under its first part KIS and as the joined word
    // KISASSZONY. With --ids each line ends in three numeric columns, and the hit count goes to
    // err so out holds only result lines.
    const CliTextRun found = Cli({"search", "kis*", "--ids"});
    ASSERT_EQ(found.status, 0) << found.err.toStdString();
    EXPECT_EQ(found.out, "KIS\tSaját\t3\tfiatal nő|hölgy\t0\t240\t0\n"
                         "KISASSZONY\tSaját\t3\tfiatal nő|hölgy\t0\t240\t0\n");
    EXPECT_TRUE(found.err.contains("Találatok: 2"));
    // --lexicons limits the search to the listed indexes, and ALMA is only in lexicon 1. A missing
    // difficulty prints as "-" and an empty definition leaves the last column empty.
    EXPECT_EQ(Cli({"search", "?LMA", "--lexicons", "1"}).out, "ALMA\tNevek\t-\t\n");
    EXPECT_EQ(Cli({"search", "?LMA", "--lexicons", "0"}).out, "");

    // The three numbers match the id columns that --ids printed for the entry. After removal
    // neither form of the word is found.
    ASSERT_EQ(Cli({"remove", "0", "240", "0"}).status, 0);
    EXPECT_EQ(Cli({"search", "*SZONY"}).out, "");
    // A search with no pattern is a usage error, status 2, which keeps it apart from status 1 for
    // refused data.
    EXPECT_EQ(Cli({"search"}).status, 2);
}

TEST_F(LexiconCommand, ImportExportAndReindex)
{
    ASSERT_EQ(Cli({"create", "Gyümölcsök"}).status, 0);
    QFile words(dir_.filePath("szavak.txt"));
    ASSERT_TRUE(words.open(QIODevice::WriteOnly));
    words.write("alma\tpiros gy\xFCm\xF6lcs\t2\nk\xF6rte\t\t\n"); // code page 1250
    words.close();
    // Each line of the word list is word, definition and difficulty, separated by tabs. Empty
    // fields are allowed, and both lines count as an entry and a word in the summary on err.
    const CliTextRun imported = Cli({"import", words.fileName(), "--into", "0"});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_THAT(imported.err.toStdString(), ::testing::HasSubstr("2 entries and 2 words added"));
    // The lower-case pattern with ? standing for one letter finds the stored upper-case word.
    EXPECT_EQ(Cli({"search", "k?rte"}).out, "KÖRTE\tGyümölcsök\t-\t\n");

    // Round trip: export lexicon 0 to a .kvl file, delete it, then import the file without --into,
    // which recreates it under its own name at index 0.
    const QString copy = dir_.filePath("copy.kvl");
    ASSERT_EQ(Cli({"export", "0", "-o", copy}).status, 0);
    ASSERT_EQ(Cli({"delete", "0"}).status, 0);
    EXPECT_EQ(Cli({"search", "ALMA"}).out, "");
    ASSERT_EQ(Cli({"import", copy}).status, 0);
    EXPECT_EQ(Cli({"list"}).out, "0\tGyümölcsök\n");
    // reindex rebuilds the Index folder that the check of .kvd files below counts.
    ASSERT_EQ(Cli({"reindex"}).status, 0);
    // --with-def adds difficulty 2 and the definition that the plain search leaves out.
    EXPECT_EQ(Cli({"search", "ALMA", "--with-def"}).out, "ALMA\tGyümölcsök\t2\tpiros gyümölcs\n");
    EXPECT_EQ(QDir(dir_.filePath("Index")).entryList({"*.kvd"}).size(), 3); // Index.kvd, 4 and 5 letters
}

TEST_F(LexiconCommand, Utf8WordListsAreConvertedAndAnUnmappableCharacterIsNamed)
{
    ASSERT_EQ(Cli({"create", "Szavak"}).status, 0);
    QFile good(dir_.filePath("jo.txt"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    // A byte-order mark and CRLF line ending are accepted. The word comes back converted, so the
    // two-letter wildcard pattern finds it.
    good.write("\xEF\xBB\xBFt\xC5\xB1z\xC5\x91\tmeleg\t\r\n"); // UTF-8 with a byte-order mark
    good.close();
    ASSERT_EQ(Cli({"import", good.fileName(), "--into", "0"}).status, 0);
    EXPECT_EQ(Cli({"search", "T?Z?"}).out, "TŰZŐ\tSzavak\t-\tmeleg\n");

    QFile bad(dir_.filePath("rossz.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("alma\t\t\n\xC5\xB5r\t\t\n");
    bad.close();
    // The lexicon's bytes are taken before the refused import so they can be compared after it. A
    // file that cannot be opened gives an empty array.
    const QByteArray lexicon = [this] {
        QFile f(dir_.filePath("Lexikon/0.kvl"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const CliTextRun refused = Cli({"import", bad.fileName(), "--into", "0"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(bad.fileName() + ", line 2: the character ŵ (U+0175)")) << refused.err.toStdString();
    QFile after(dir_.filePath("Lexikon/0.kvl"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), lexicon);
    EXPECT_EQ(Cli({"search", "ALMA"}).out, "");
}

TEST_F(LexiconCommand, AThesaurusBecomesALexiconOnce)
{
    ASSERT_EQ(Cli({"create", "Saját"}).status, 0);
    QFile thesaurus(dir_.filePath("th_hu_HU_v2.dat"));
    ASSERT_TRUE(thesaurus.open(QIODevice::WriteOnly));
    // A thesaurus whose first line names its encoding, then one headword with its meaning count,
    // then a meaning line starting with "|".
    thesaurus.write("UTF-8\nk\xC3\xB6rte|1\n|gy\xC3\xBCm\xC3\xB6lcs\n");
    thesaurus.close();
    const CliTextRun built = Cli({"thesaurus", thesaurus.fileName()});
    ASSERT_EQ(built.status, 0) << built.err.toStdString();
    // The new lexicon's index is printed on out. It goes after the existing one at 0 and takes a
    // fixed name, not the file's name.
    EXPECT_EQ(built.out, "1\n");
    EXPECT_TRUE(built.err.contains("1 headwords")) << built.err.toStdString();
    EXPECT_EQ(Cli({"list"}).out, "0\tSaját\n1\tMagyar szinonimák\n");
    EXPECT_EQ(Cli({"search", "K?RTE", "--with-def"}).out, "KÖRTE\tMagyar szinonimák\t-\tgyümölcs\n");

    // A second run is refused because a lexicon of that name exists. An unreadable file is refused
    // too, and list shows no change from either.
    const CliTextRun again = Cli({"thesaurus", thesaurus.fileName()});
    EXPECT_EQ(again.status, 1) << "one lexicon of that name";
    const CliTextRun missing = Cli({"thesaurus", dir_.filePath("none.dat")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("cannot read the thesaurus")) << missing.err.toStdString();
    EXPECT_EQ(Cli({"list"}).out, "0\tSaját\n1\tMagyar szinonimák\n");
}
