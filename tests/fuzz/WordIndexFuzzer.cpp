// Word index files "Index<N>.kvd": the first input byte picks the word length,
// the rest is the file. Decoded, matched against patterns, searched, and the
// records of a lexicon marked deleted.
#include "SampleLexicon.h"
#include "lexicon/HeadwordSearch.h"
#include "lexicon/WordIndexImage.h"
#include "lexicon/WordMatcher.h"

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::TScratchFolder scratch;
    static std::unique_ptr<TGDB> gdb;
    static std::map<std::string, std::string> sample;
    // The engine, the sample lexicon and a snapshot of its index files are made once per process,
    // and later inputs reuse them.
    if (!gdb) {
        fuzz::UseTestLanguage();
        gdb = fuzz::EngineIn(scratch);
        fuzz::AddSampleLexicon(*gdb);
        sample = fuzz::FilesOf(scratch.Root() / "Index");
    }
    if (size < 1)
        return 0;
    // The modulo maps any byte onto 1 to MaxWordLength: byte 0 gives length 1.
    const int length = data[0] % MaxWordLength + 1;
    const std::string file = fuzz::Text(data + 1, size - 1);
    // The index folder gets the sample's files back first, so no earlier input's file stays in
    // force.
    fuzz::RestoreFiles(scratch.Root() / "Index", sample);
    fuzz::WriteFile(gdb->WordIndexPath(length), file);
    gdb->ScanIndexCounts();

    // The image is decoded straight from the input bytes, apart from the file the engine reads.
    const auto image = TWordIndexImage::Decode(length, data + 1, size - 1);
    // The three patterns are each exactly length characters long: all wildcards, a fixed leading
    // A, and all E.
    for (const std::string& pattern : {std::string(size_t(length), '?'), "A" + std::string(size_t(length - 1), '?'),
                                       std::string(size_t(length), 'E')}) {
        TCostTables tables;
        const int positions = gdb->CompilePattern(pattern, tables, false, false);
        for (bool exact : {false, true}) {
            // The third argument is 1 only when the compiled pattern has as many positions as the
            // word length.
            TWordMatcher matcher(*image, tables, positions == length ? 1 : 0, exact);
            matcher.CountAll();
        }
    }
    fuzz::TAnsweringProgress progress;
    for (bool anagram : {false, true}) {
        THeadwordQuery query;
        // The anagram search uses length A's and the plain search uses "*"; both carry the
        // definition text "a".
        query.pattern = anagram ? std::string(size_t(length), 'A') : "*";
        query.anagram = anagram;
        query.definition = "a";
        SearchHeadwords(*gdb, query, progress);
    }
    // Removal runs only when the decoded image holds a record, using the lexicon and offset of its
    // first record.
    if (image->Count() > 0) {
        const TWordRecord first = image->Unpack(0);
        gdb->RemoveLexiconFromIndex(length, first.lexicon, first.offset);
    }
    return 0;
}
