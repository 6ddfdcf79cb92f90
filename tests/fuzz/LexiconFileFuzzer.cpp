// Lexicon files: listed, indexed (with and without repairing a damaged end), and
// every indexed entry read back and deleted.
#include "SampleLexicon.h"
#include "lexicon/WordIndexImage.h"

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::TScratchFolder scratch;
    static const bool language = (fuzz::UseTestLanguage(), true);
    (void)language;
    // Each input starts from empty Style, Lexikon and Index folders, and a new engine is built
    // over them.
    scratch.Reset();
    auto gdb = fuzz::EngineIn(scratch);
    fuzz::WriteFile(gdb->LexiconPath(0), fuzz::Text(data, size));
    gdb->RefreshLexiconList();

    fuzz::TAnsweringProgress progress;
    // Odd sizes answer yes to the repair's questions and even sizes answer no, so both ways of
    // handling a damaged end are run.
    progress.answer = size % 2 == 1;
    if (gdb->IndexLexicon(0, progress) == TIndexOutcome::Unreadable)
        return 0;
    gdb->ScanIndexCounts();
    int entries = 0;
    // At most 64 entries are visited across all lengths, and lengths with no indexed words are
    // skipped; every third visited entry (0, 3, 6 and so on) is deleted after it is read.
    for (int length = 1; length <= MaxWordLength && entries < 64; ++length) {
        if (gdb->IndexCount[size_t(length)] == 0)
            continue;
        const auto image = gdb->WordIndex(length);
        for (uint32_t i = 0; i < image->Count() && entries < 64; ++i, ++entries) {
            const TWordRecord record = image->Unpack(i);
            gdb->ReadLexiconEntry(record.lexicon, record.offset);
            if (entries % 3 == 0)
                gdb->DeleteEntry(record.lexicon, record.offset, record.runStart);
        }
    }
    return 0;
}
