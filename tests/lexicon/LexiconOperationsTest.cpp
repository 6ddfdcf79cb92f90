/*
 * Tests importing word lists and whole lexicon files, exporting and deleting lexicons, against the
 * fixture's engine in a throw-away folder. The local fixture adds two helpers: one writes raw text
 * files under the root, and one reads a lexicon's entries back by decoding its records from byte
 * 240 on. Another helper counts undeleted word records over all lengths. Results are checked
 * through a TRecordingProgress (numbered warnings, import counts and stop outcomes) and by
 * comparing files byte for byte.
 */
#include "LexiconFixture.h"

#include "lexicon/EntryText.h"
#include "lexicon/LexiconOperations.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace rindo;
using namespace rindo::test;
using ::testing::ElementsAre;

namespace {

class LexiconOperationsTest : public LexiconTest {
protected:
    std::string TextFile(const char* name, const std::string& contents)
    {
        const auto path = root_ / name;
        // Writes the bytes unchanged, so each test decides the encoding and line endings the
        // import sees.
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }
    std::vector<std::string> EntryTexts(int lexicon)
    {
        std::vector<std::string> texts;
        const std::vector<uint8_t> file = FileBytes(LexiconFile(lexicon));
        // Records are decoded while at least five bytes remain. Texts are converted from code page
        // 1250 so they compare with the UTF-8 literals.
        for (size_t at = 240; at + 4 < file.size();) {
            const TDecodedEntry e = DecodeEntry(file, at);
            texts.push_back(Cp1250ToUtf8(e.text));
            at += e.size;
        }
        return texts;
    }
    // Word records of the index that are not marked deleted.
    int64_t LiveWordRecords()
    {
        int64_t live = 0;
        // Lengths without a word file decode to no records and so add nothing.
        for (int length = 1; length <= 32; ++length)
            for (const TWordRecord& w : DecodeWordFile(WordFile(length), length))
                live += (w.flags & 0x80) == 0;
        return live;
    }
    TRecordingProgress progress_;
};

} // namespace

TEST_F(LexiconOperationsTest, TextImportAddsEveryLine)
{
    MakeLexicon(1, "Gyakorlo");
    // A tab-separated line gives "definition{headword}[difficulty]". Empty fields are left out,
    // and both CRLF and LF end a line.
    const std::string file = TextFile("szavak.txt", H("alma\tpiros gyümölcs\t3\r\nkörte\r\nszilva\t\t\n"));
    ASSERT_TRUE(ImportLexiconFiles(*gdb_, {file}, 1, progress_));
    EXPECT_THAT(EntryTexts(1), ElementsAre("piros gyümölcs{alma}[3]", "{körte}", "{szilva}"));
    // "körte" is the only five-letter headword, so it is the first record of the length-5 file,
    // stored in upper case.
    EXPECT_EQ(DecodeWordFile(WordFile(5), 5)[0].word, H("KÖRTE"));
    EXPECT_TRUE(progress_.warnings.empty());
}

TEST_F(LexiconOperationsTest, TextImportChecksEveryLineFirstAndStopsAtTheFirstFailure)
{
    MakeLexicon(1, "Gyakorlo");
    // The '[' in the second headword rejects the file before anything is written, so the lexicon
    // stays empty. The warning joins texts 44 and 50 with the line's headword and quoted
    // definition.
    const std::string bad = TextFile("rossz.txt", "alma\tjo\t\nkor[te\tgyumolcs\t\n");
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {bad}, 1, progress_));
    EXPECT_TRUE(EntryTexts(1).empty());
    EXPECT_THAT(progress_.warnings, ElementsAre("T44\r\nT50\r\nkor[te: \"gyumolcs\""));

    progress_.warnings.clear();
    // A headword without letters stops the import after "alma" has been added, and "korte" after
    // it is never reached.
    const std::string noLetters = TextFile("szamok.txt", "alma\t\t\n123\tszam\t\nkorte\t\t\n");
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {noLetters}, 1, progress_));
    EXPECT_THAT(EntryTexts(1), ElementsAre("{alma}"));
    EXPECT_THAT(progress_.warnings, ElementsAre("T44\r\nT51\r\n123: \"szam\""));
}

TEST_F(LexiconOperationsTest, WordListsInUtf8AreConvertedLikeCodePageOnes)
{
    // The same list is written three ways: converted to the code page, as plain UTF-8 and as UTF-8
    // behind a byte order mark. Each must give identical entries, including the typographic
    // quotes.
    const std::string utf8 = "alma\tpiros gy\xC3\xBCm\xC3\xB6lcs\t3\r\nt\xC5\xB1z\xC5\x91\t\xE2\x80\x9Emeleg\xE2\x80\x9D\t\n";
    const struct {
        const char* name;
        std::string contents;
    } files[] = {
        {"cp1250.txt", Utf8ToCp1250(utf8)},
        {"utf8.txt", utf8},
        {"bom.txt", "\xEF\xBB\xBF" + utf8},
    };
    for (int i = 0; i < 3; ++i) {
        // Each encoding goes into its own lexicon, 0 to 2, so the entry lists do not mix.
        MakeLexicon(i, "Lista " + std::to_string(i));
        ASSERT_TRUE(ImportLexiconFiles(*gdb_, {TextFile(files[i].name, files[i].contents)}, i, progress_));
        EXPECT_THAT(EntryTexts(i), ElementsAre("piros gyümölcs{alma}[3]", "„meleg”{tűző}")) << files[i].name;
    }
    EXPECT_TRUE(progress_.warnings.empty());
}

TEST_F(LexiconOperationsTest, AnUnmappableCharacterRefusesTheWholeFile)
{
    MakeLexicon(1, "Gyakorlo");
    const std::vector<uint8_t> before = FileBytes(LexiconFile(1));
    const struct {
        const char* name;
        std::string contents;
        const char* warning;
    } files[] = {
        {"w.txt", "alma\t\t\nk\xC3\xB6rte\t\t\n\xC5\xB5r\tfurcsa\t\n", ", line 3: U+0175"},
        {"bom.txt", "\xEF\xBB\xBF" "alma\t\t\nk\xF6rte\t\t\n", ", line 2: U+FFFD"}, // marked UTF-8, bytes are not
    };
    for (const auto& f : files) {
        progress_.warnings.clear();
        const std::string path = TextFile(f.name, f.contents);
        EXPECT_FALSE(ImportLexiconFiles(*gdb_, {path}, 1, progress_));
        EXPECT_THAT(progress_.warnings, ElementsAre(path + f.warning));
        // The lexicon is unchanged and neither the headword index nor the four-letter word file
        // exists, though "alma" would have gone there. So the whole file is checked before
        // anything is written.
        EXPECT_EQ(FileBytes(LexiconFile(1)), before);
        EXPECT_FALSE(std::filesystem::exists(RunFile()));
        EXPECT_FALSE(std::filesystem::exists(WordFile(4)));
    }
}

// The batch that imports a word list writes the very bytes that adding its
// entries one at a time writes, and a stop keeps whole entries only.
TEST_F(LexiconOperationsTest, ImportWritesWhatAddingEntriesOneByOneWrites)
{
    const std::vector<std::string> lines = {
        H("Kis-asszony\tfiatal hölgy\t2"), "alma\tgyumolcs", "Az alma\t\t", "ab-cd ef\tbetuk\t9", "x", "tok\tnoveny\t"};
    const std::string list = TextFile("lista.txt", [&] {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }());
    // Builds a fresh engine in its own folders with random seed 7, so two builds can be compared
    // byte for byte. It adds one entry first, then adds the first addOneByOne lines through
    // AddEntry. If stopAfter is not negative, it then imports the whole list with KeepGoing
    // failing from call stopAfter + 1 on.
    auto build = [&](const std::string& folder, size_t addOneByOne, long stopAfter) {
        std::filesystem::create_directories(root_ / folder / "Lexikon");
        std::filesystem::create_directories(root_ / folder / "Index");
        TGDB gdb("", (root_ / folder / "Lexikon").string() + "/", (root_ / folder / "Index").string() + "/");
        gdb.SeedRandom(7);
        EXPECT_TRUE(gdb.CreateLexicon(2, "Lista"));
        gdb.RefreshLexiconList();
        EXPECT_TRUE(gdb.AddEntry(2, 4, "kezdet", "ami elobb volt")); // something to follow
        for (size_t i = 0; i < addOneByOne; ++i) {
            const TImportLine line = ParseImportLine(lines[i]);
            EXPECT_TRUE(gdb.AddEntry(2, line.difficulty, line.headword, line.definition));
        }
        if (stopAfter >= 0) {
            TRecordingProgress progress;
            progress.stopAfter = stopAfter;
            ImportLexiconFiles(gdb, {list}, 2, progress);
        }
    };
    auto filesOf = [&](const std::string& folder) {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const auto& f : std::filesystem::recursive_directory_iterator(root_ / folder))
            if (f.is_regular_file())
                files[f.path().lexically_relative(root_ / folder).string()] = FileBytes(f.path());
        return files;
    };
    build("one-by-one", lines.size(), -1);
    // 1000 allowed calls let the import run to its end.
    build("imported", 0, 1000);
    EXPECT_EQ(filesOf("imported"), filesOf("one-by-one"));
    // Nine files: the lexicon, the headword index and one word file for each of the seven word
    // lengths that occur.
    EXPECT_EQ(filesOf("imported").size(), 2 + 7u); // lexicon, headword index, word lengths 1 2 3 4 6 7 10

    build("three", 3, -1);
    // Matching three one-by-one entries shows that three allowed KeepGoing calls keep exactly the
    // first three lines.
    build("stopped", 0, 3);
    EXPECT_EQ(filesOf("stopped"), filesOf("three"));
}

TEST_F(LexiconOperationsTest, WholeLexiconsAreImportedUnderTheFirstFreeNumberAndIndexed)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(1, "Vendeg");
    ASSERT_TRUE(gdb_->AddEntry(1, 10, "szilva", "gyumolcs"));
    const std::string exported = (root_ / "ki.kvl").string();
    ASSERT_TRUE(ExportLexicons(*gdb_, {1}, exported, progress_));
    // The export is a plain byte copy of the lexicon file.
    EXPECT_EQ(FileBytes(exported), FileBytes(LexiconFile(1)));

    // Importing a lexicon whose name exists is refused; after deleting it, it comes back.
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {exported}, -1, progress_));
    EXPECT_THAT(progress_.warnings, ElementsAre("T38\r\nVendeg"));
    ASSERT_TRUE(DeleteLexicon(*gdb_, 1, progress_));
    // Deleting marks the word record with 0x80 instead of removing it from the file.
    EXPECT_EQ(DecodeWordFile(WordFile(6), 6)[0].flags & 0x80, 0x80);
    EXPECT_EQ(gdb_->LexiconCount, 1);

    const std::string notALexicon = TextFile("semmi.kvl", "hello");
    progress_.warnings.clear();
    // The non-lexicon file only adds its own warning (text 35 and the path). The exported file is
    // still imported under number 1, the first free one, yet the call as a whole returns false.
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {notALexicon, exported}, -1, progress_));
    EXPECT_THAT(progress_.warnings, ElementsAre("T35" + notALexicon));
    EXPECT_EQ(gdb_->NameOf(1), "Vendeg");
    EXPECT_EQ(FileBytes(LexiconFile(1)), FileBytes(exported));
    // The new live record is appended after the deleted one at position 1.
    const auto sixes = DecodeWordFile(WordFile(6), 6);
    ASSERT_EQ(sixes.size(), 2u);
    EXPECT_EQ(sixes[1].flags & 0x80, 0);
    EXPECT_EQ(sixes[1].lexicon, 1);
}

TEST_F(LexiconOperationsTest, ImportStopsWhenEveryNumberIsTaken)
{
    for (int n = 0; n < 5; ++n)
        MakeLexicon(n, "L" + std::to_string(n));
    const std::string path = (root_ / "uj.kvl").string();
    // Creating number 4 again as "L4" overwrites it, so the copied file carries a name that is no
    // longer in the list.
    ASSERT_TRUE(gdb_->CreateLexicon(4, "Uj"));
    std::filesystem::copy_file(LexiconFile(4), path);
    ASSERT_TRUE(gdb_->CreateLexicon(4, "L4"));
    // The single T39 warning shows that the import stops at the first file and does not try the
    // second.
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {path, path}, -1, progress_));
    EXPECT_THAT(progress_.warnings, ElementsAre("T39"));
}

TEST_F(LexiconOperationsTest, ExportWritesFurtherLexiconsBesideTheFirst)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(3, "Nevek");
    const auto out = root_ / "out";
    std::filesystem::create_directories(out);
    // The first lexicon goes to the given path; each further one is written beside it as
    // "<name>.kvl".
    ASSERT_TRUE(ExportLexicons(*gdb_, {0, 3}, (out / "elso.kvl").string(), progress_));
    EXPECT_EQ(FileBytes(out / "elso.kvl"), FileBytes(LexiconFile(0)));
    EXPECT_EQ(FileBytes(out / "Nevek.kvl"), FileBytes(LexiconFile(3)));
    // Number 2 was never created, so the export fails with text 36.
    EXPECT_FALSE(ExportLexicons(*gdb_, {2}, (out / "x.kvl").string(), progress_));
    EXPECT_THAT(progress_.warnings, ElementsAre("T36"));
}

// A further lexicon's file is named after it in UTF-8, whatever its code page
// name holds, and is taken again by the import.
TEST_F(LexiconOperationsTest, FurtherLexiconsGetUtf8FileNamesThatImportAgain)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(3, H("Magyar szinonimák"));
    MakeLexicon(4, "Egy/ketto");
    ASSERT_TRUE(gdb_->AddEntry(3, 10, "szilva", "gyumolcs"));
    const auto out = root_ / "out";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(ExportLexicons(*gdb_, {0, 4, 3}, (out / "elso.kvl").string(), progress_));
    // H gave the name in the code page, while the file name holds its UTF-8 bytes.
    const auto thesaurus = out / "Magyar szinonim\xC3\xA1k.kvl";
    EXPECT_EQ(FileBytes(thesaurus), FileBytes(LexiconFile(3)));
    EXPECT_EQ(FileBytes(out / "Egy_ketto.kvl"), FileBytes(LexiconFile(4))); // no folder "Egy"
    for (const auto& file : std::filesystem::directory_iterator(out))
        EXPECT_TRUE(IsWellFormedUtf8(file.path().filename().string())) << file.path();

    ASSERT_TRUE(DeleteLexicon(*gdb_, 3, progress_));
    // Numbers 0 and 4 are taken, so the lexicon comes back under 1 with the name read from the
    // file.
    ASSERT_TRUE(ImportLexiconFiles(*gdb_, {thesaurus.string()}, -1, progress_));
    EXPECT_EQ(gdb_->NameOf(1), H("Magyar szinonimák"));
    EXPECT_EQ(FileBytes(LexiconFile(1)), FileBytes(thesaurus));
    EXPECT_TRUE(progress_.warnings.empty());
}

// The open dialog offers "*.txt" in any letter case; the import takes such a
// file as a word list, and only by its extension.
TEST_F(LexiconOperationsTest, AWordListIsKnownByItsExtensionInAnyLetterCase)
{
    MakeLexicon(1, "Gyakorlo");
    ASSERT_TRUE(ImportLexiconFiles(*gdb_, {TextFile("WORDS.TXT", "alma\t\t\n")}, 1, progress_));
    ASSERT_TRUE(ImportLexiconFiles(*gdb_, {TextFile("Szavak.Txt", "korte\t\t\n")}, 1, progress_));
    EXPECT_THAT(EntryTexts(1), ElementsAre("{alma}", "{korte}"));
    EXPECT_TRUE(progress_.warnings.empty());
    // ".kvl" is the last extension, so this is read as a lexicon file and refused with text 35,
    // although it holds a word list.
    const std::string notAList = TextFile("lista.txt.kvl", "szilva\t\t\n");
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {notAList}, 1, progress_));
    EXPECT_THAT(progress_.warnings, ElementsAre("T35" + notAList));
}

// Each import ends by saying what it added: the entries and the word records
// that went into the index, also when it failed or was stopped part way.
TEST_F(LexiconOperationsTest, EveryImportSaysHowManyEntriesAndWordsItAdded)
{
    using ::testing::Pair;
    MakeLexicon(0, "Alap");
    MakeLexicon(1, "Vendeg");
    ASSERT_TRUE(ImportLexiconFiles(*gdb_, {TextFile("szavak.txt", "alma\t\t\nKis-asszony\t\t\nszilva\t\t\n")}, 1,
                                   progress_));
    const int64_t words = LiveWordRecords();
    EXPECT_GT(words, 3); // the hyphenated headword gives more than one word
    // Each import call reports one (entries, words) pair.
    EXPECT_THAT(progress_.imported, ElementsAre(Pair(3, words)));

    progress_.imported.clear();
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {TextFile("rossz.txt", "alma\t\t\nkor[te\t\t\n")}, 1, progress_));
    // The bracket rejects the file before any entry is added, so the report is (0, 0).
    EXPECT_THAT(progress_.imported, ElementsAre(Pair(0, 0)));

    const std::string exported = (root_ / "ki.kvl").string();
    ASSERT_TRUE(ExportLexicons(*gdb_, {1}, exported, progress_));
    ASSERT_TRUE(DeleteLexicon(*gdb_, 1, progress_));
    ASSERT_EQ(LiveWordRecords(), 0);
    progress_.imported.clear();
    ASSERT_TRUE(ImportLexiconFiles(*gdb_, {exported}, -1, progress_));
    EXPECT_THAT(progress_.imported, ElementsAre(Pair(3, words)));

    TRecordingProgress stopped;
    // Two allowed KeepGoing calls keep two entries, and the report counts exactly those.
    stopped.stopAfter = 2; // the third line is not reached
    EXPECT_FALSE(ImportLexiconFiles(*gdb_, {TextFile("ot.txt", "egy\t\t\nketto\t\t\nharom\t\t\nnegy\t\t\n")}, 0,
                                    stopped));
    EXPECT_THAT(stopped.imported, ElementsAre(Pair(2, 2)));
    EXPECT_EQ(EntryTexts(0).size(), 2u);
}

// Stopped at every point in turn, the import of a whole lexicon leaves it out
// with the index as it was, or, once it is indexed, keeps it with its index.
TEST_F(LexiconOperationsTest, AStoppedLexiconImportLeavesItOutOrKeepsItWhole)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(1, "Vendeg");
    for (const char* w : {"szilva", "Kis-asszony", "alma"})
        ASSERT_TRUE(gdb_->AddEntry(1, 10, w, "gyumolcs"));
    const std::string exported = (root_ / "ki.kvl").string();
    ASSERT_TRUE(ExportLexicons(*gdb_, {1}, exported, progress_));
    ASSERT_TRUE(DeleteLexicon(*gdb_, 1, progress_));
    // `before` is the whole root with Vendeg deleted, and `after` is the root with it imported
    // again.
    const auto before = FolderContents(root_);
    ASSERT_TRUE(ImportLexiconFiles(*gdb_, {exported}, -1, progress_));
    const auto after = FolderContents(root_);
    // Only Lexikon and Index are emptied first; then every snapshot file, including the exported
    // one, is written back.
    auto restore = [&](const std::map<std::string, std::vector<uint8_t>>& contents) {
        for (const char* sub : {"Lexikon", "Index"}) {
            std::filesystem::remove_all(root_ / sub);
            std::filesystem::create_directories(root_ / sub);
        }
        for (const auto& [name, bytes] : contents)
            if (!name.ends_with('/'))
                WriteBytes(root_ / name, bytes);
    };

    std::set<std::string> seen;
    // Each pass allows one more KeepGoing call, until an import reports no stop. That last pass
    // must leave `after`.
    for (long stopAfter = 0;; ++stopAfter) {
        restore(before);
        TRecordingProgress progress;
        progress.stopAfter = stopAfter;
        const bool done = ImportLexiconFiles(*gdb_, {exported}, -1, progress);
        if (progress.stops.empty()) {
            EXPECT_TRUE(done);
            EXPECT_EQ(FolderContents(root_), after);
            break;
        }
        ASSERT_EQ(progress.stops.size(), 1u) << stopAfter;
        seen.insert(progress.stops[0]);
        // A stopped import must leave every file as `before` and one lexicon. A stop that comes
        // only after indexing must report ImportFinished and leave `after`.
        if (progress.stops[0] == std::to_string(int(TStopOutcome::ImportStopped)) + "|Vendeg") {
            EXPECT_FALSE(done) << stopAfter;
            EXPECT_EQ(FolderContents(root_), before) << stopAfter;
            EXPECT_EQ(gdb_->LexiconCount, 1) << stopAfter;
        } else {
            EXPECT_EQ(progress.stops[0], std::to_string(int(TStopOutcome::ImportFinished)) + "|Vendeg");
            EXPECT_TRUE(done) << stopAfter;
            EXPECT_EQ(FolderContents(root_), after) << stopAfter;
        }
    }
    // Both outcomes must have occurred at some stop point.
    EXPECT_EQ(seen.size(), 2u);
}
