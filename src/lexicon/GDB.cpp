/*
 * Holds the engine's folders, lexicon weights, random source and word index cache. Paths are built
 * by appending file names to folders that end with a separator, weight texts reach lexicons by
 * matching group names against the listed names, and record seeds come from a Mersenne twister
 * seeded once at construction unless SeedRandom reseeds it.
 */
#include "lexicon/GDB.h"

#include "lexicon/WordIndexImage.h"

#include <utility>

namespace rindo {

TGDB::TGDB(std::string styleFolder, std::string lexiconFolder, std::string indexFolder)
    : styleFolder_(std::move(styleFolder)), lexiconFolder_(std::move(lexiconFolder)),
      indexFolder_(std::move(indexFolder)), random_(std::random_device{}()), images_(indexFolder_)
{
}

std::string TGDB::LexiconPath(int number) const
{
    return lexiconFolder_ + LexiconFileName(number);
}

std::string TGDB::WordIndexPath(int length) const
{
    return indexFolder_ + WordIndexFileName(length);
}

std::string TGDB::HeadwordIndexPath() const
{
    return indexFolder_ + HeadwordIndexFileName;
}

void TGDB::SetLexiconWeightsText(const std::string& text)
{
    LexiconWeightsText = text;
    // Every slot is reset, listed or not; when two groups share a name, the later group's weights
    // stay.
    LexiconWeights.fill({});
    for (const TNamedWeights& group : ParseWeightsText(text))
        for (int pos = 0; pos < LexiconCount; ++pos)
            if (LexiconName[size_t(pos)] == group.name)
                LexiconWeights[size_t(LexiconNumberAt[size_t(pos)])] = group.weights;
}

std::string TGDB::WeightsTextOfList() const
{
    std::vector<TNamedWeights> list;
    for (int pos = 0; pos < LexiconCount; ++pos)
        list.push_back({LexiconName[size_t(pos)], LexiconWeights[size_t(LexiconNumberAt[size_t(pos)])]});
    return WeightsText(list);
}

bool TGDB::LoadWeightPreset(int preset)
{
    std::string text;
    // A missing preset leaves both the weights and their text unchanged.
    if (!ReadWeightPreset(styleFolder_, preset, text))
        return false;
    SetLexiconWeightsText(text);
    return true;
}

bool TGDB::SaveWeightPreset(int preset) const
{
    return WriteWeightPreset(styleFolder_, preset, WeightsTextOfList());
}

int TGDB::CompilePattern(const std::string& pattern, TCostTables& tables, bool accentExact, bool cicamica) const
{
    return rindo::CompilePattern(pattern, tables, accentExact, cicamica, LetterClass, LetterClassOwners);
}

std::shared_ptr<const TWordIndexImage> TGDB::WordIndex(int length) const
{
    return images_.Get(length);
}

uint32_t TGDB::RandomSeed(int bits)
{
    std::uniform_int_distribution<uint32_t> below(0, (uint32_t(1) << bits) - 1);
    // Four draws from 0..2^bits−1 are summed: for 26 bits the result stays below 2^28.
    return below(random_) + below(random_) + below(random_) + below(random_);
}

} // namespace rindo
