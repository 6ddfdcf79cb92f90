// Per-lexicon weights that steer the word search and automatic fill, and their
// text form: for each lexicon, name, minimum share, maximum share, minimum
// difficulty and maximum difficulty, each field followed by a TAB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rindo {

struct TLexiconWeights {
    uint8_t minShare = 0;        // percent of the slots of a fill
    uint8_t maxShare = 100;      // 0 also switches the lexicon off for the word search
    uint8_t minDifficulty = 0;
    uint8_t maxDifficulty = 9;
    bool operator==(const TLexiconWeights&) const = default;
};

// The largest value of weight column 1..4 (100, 100, 9, 9).
int WeightColumnMaximum(int column);
// Column 1..4 of w.
int WeightAt(const TLexiconWeights& w, int column);
// Sets column 1..4 of w, limited to 0..its maximum.
void SetWeightAt(TLexiconWeights& w, int column, int value);

struct TNamedWeights {
    std::string name;
    TLexiconWeights weights;
};

std::string WeightsText(const std::vector<TNamedWeights>& lexicons);
// Groups of five TAB-terminated fields; an unfinished last group is ignored.
// A number field that is not a number keeps that weight's default.
std::vector<TNamedWeights> ParseWeightsText(const std::string& text);

// "1.kvb" .. "5.kvb" in the style folder.
std::string WeightPresetFileName(int preset);
// The first line of the preset file; false when the file cannot be read.
bool ReadWeightPreset(const std::string& styleFolder, int preset, std::string& text);
bool WriteWeightPreset(const std::string& styleFolder, int preset, const std::string& text);

} // namespace rindo
