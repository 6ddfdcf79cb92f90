// The headword index "Index.kvd" beside a real lexicon and its word index files:
// deleting entries follows its runs wherever they lead.
#include "SampleLexicon.h"
#include "lexicon/WordIndexImage.h"

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::TScratchFolder scratch;
    static std::unique_ptr<TGDB> gdb;
    static std::map<std::string, std::string> lexicons, indexes;
    static std::vector<TWordRecord> records;
    if (!gdb) {
        fuzz::UseTestLanguage();
        gdb = fuzz::EngineIn(scratch);
        fuzz::AddSampleLexicon(*gdb);
        lexicons = fuzz::FilesOf(scratch.Root() / "Lexikon");
        indexes = fuzz::FilesOf(scratch.Root() / "Index");
        for (int length = 1; length <= 16; ++length) {
            const auto image = gdb->WordIndex(length);
            for (uint32_t i = 0; i < image->Count(); ++i)
                records.push_back(image->Unpack(i));
        }
    }
    fuzz::RestoreFiles(scratch.Root() / "Lexikon", lexicons);
    fuzz::RestoreFiles(scratch.Root() / "Index", indexes);
    fuzz::WriteFile(gdb->HeadwordIndexPath(), fuzz::Text(data, size));
    gdb->ScanIndexCounts();

    // Each entry once with its own run, once with a run the input picks.
    const uint32_t picked = size >= 4 ? uint32_t(data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24) : 0;
    for (const TWordRecord& record : records) {
        gdb->DeleteEntry(record.lexicon, record.offset, record.runStart);
        gdb->DeleteEntry(record.lexicon, record.offset, picked % 4096);
    }
    return 0;
}
