// The in-memory list of lexicons and the record counts of the word index files.
#include "lexicon/GDB.h"
#include "lexicon/LexiconIo.h"
#include "lexicon/LexiconName.h"
#include "lexicon/TextCompare.h"

#include <algorithm>

namespace rindo {

void TGDB::ScanIndexCounts()
{
    for (int length = 1; length <= MaxWordLength; ++length) {
        const int64_t size = FileSize(WordIndexPath(length));
        IndexCount[size_t(length)] = size > 0 ? int32_t(std::min<int64_t>(size / int64_t(WordRecordSize(length)), INT32_MAX)) : 0;
    }
}

void TGDB::ScanLexicons()
{
    ScanIndexCounts();
    struct TFound {
        int number;
        std::string name;
    };
    // Every operation addresses lexicon n as the file "n.kvl", so only those files
    // are lexicons; anything else in the folder is ignored.
    std::vector<TFound> found;
    for (int number = 0; number < MaxLexicons; ++number) {
        const std::string path = LexiconPath(number);
        if (FileSize(path) < 0)
            continue;
        std::string name;
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            name = ReadLexiconName(shared_, f);
            std::fclose(f);
        }
        found.push_back({number, name});
    }
    // Lexicon 0 first, then by name, ties by number.
    std::sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) {
        if ((a.number == 0) != (b.number == 0))
            return a.number == 0;
        const int c = CompareText(a.name, b.name);
        return c != 0 ? c < 0 : a.number < b.number;
    });
    LexiconCount = int(found.size());
    LexiconName.clear();
    LexiconPositionOf.fill(-1);
    LexiconWeights.fill({});
    for (size_t pos = 0; pos < found.size(); ++pos) {
        LexiconName.push_back(found[pos].name);
        LexiconNumberAt[pos] = found[pos].number;
        LexiconPositionOf[size_t(found[pos].number)] = int(pos);
    }
}

void TGDB::RefreshLexiconList()
{
    ScanLexicons();
    SetLexiconWeightsText(LexiconWeightsText);
}

std::string TGDB::NameOf(int number) const
{
    if (number < 0 || number >= MaxLexicons || LexiconPositionOf[size_t(number)] < 0)
        return {};
    return LexiconName[size_t(LexiconPositionOf[size_t(number)])];
}

int TGDB::FirstFreeLexiconNumber() const
{
    for (int number = 0; number < MaxLexicons; ++number)
        if (FileSize(LexiconPath(number)) < 0)
            return number;
    return -1;
}

} // namespace rindo
