/*
 * Converts per-lexicon weights between TLexiconWeights and their TAB-terminated text form,
 * clamping every parsed value into its column's range, and stores that text in numbered preset
 * files. WeightAt and SetWeightAt map columns 1..4 to the four fields and are the only way the
 * text code touches them.
 */
#include "lexicon/LexiconWeights.h"

#include "base/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace rindo {

int WeightColumnMaximum(int column)
{
    // Columns 1 and 2 are shares up to 100. Every other column number gets 9.
    return column <= 2 ? 100 : 9;
}

int WeightAt(const TLexiconWeights& w, int column)
{
    switch (column) {
    case 1: return w.minShare;
    case 2: return w.maxShare;
    case 3: return w.minDifficulty;
    default: return w.maxDifficulty;
    }
}

void SetWeightAt(TLexiconWeights& w, int column, int value)
{
    // Out-of-range input is clamped rather than refused: 150 in column 1 becomes 100, and -1 in
    // any column becomes 0.
    const auto v = static_cast<uint8_t>(std::clamp(value, 0, WeightColumnMaximum(column)));
    switch (column) {
    case 1: w.minShare = v; break;
    case 2: w.maxShare = v; break;
    case 3: w.minDifficulty = v; break;
    default: w.maxDifficulty = v; break;
    }
}

std::string WeightsText(const std::vector<TNamedWeights>& lexicons)
{
    std::string text;
    for (const TNamedWeights& l : lexicons) {
        // Each lexicon adds five fields, each ending in a TAB; default weights for "A" give
        // "A\t0\t100\t0\t9\t".
        text += l.name + '\t';
        for (int column = 1; column <= 4; ++column)
            text += std::to_string(WeightAt(l.weights, column)) + '\t';
    }
    return text;
}

std::vector<TNamedWeights> ParseWeightsText(const std::string& text)
{
    std::vector<std::string> fields;
    // Only text ending in a TAB forms a field, so anything after the last TAB is dropped.
    for (size_t pos = 0, tab; (tab = text.find('\t', pos)) != std::string::npos; pos = tab + 1)
        fields.push_back(text.substr(pos, tab - pos));
    std::vector<TNamedWeights> out;
    for (size_t g = 0; g + 5 <= fields.size(); g += 5) {
        TNamedWeights l{fields[g], {}};
        for (int column = 1; column <= 4; ++column) {
            const std::string& f = fields[g + size_t(column)];
            long long value = 0;
            const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), value);
            // The value is first limited to -1..1000 so the int conversion cannot overflow, then
            // SetWeightAt clamps it to the column. For "A\t5\tx\t2\t7\t", maxShare keeps 100.
            if (ec == std::errc() && end == f.data() + f.size() && !f.empty())
                SetWeightAt(l.weights, column, int(std::clamp<long long>(value, -1, 1000)));
        }
        out.push_back(std::move(l));
    }
    return out;
}

std::string WeightPresetFileName(int preset)
{
    return std::to_string(preset) + ".kvb";
}

bool ReadWeightPreset(const std::string& styleFolder, int preset, std::string& text)
{
    std::ifstream in(styleFolder + WeightPresetFileName(preset), std::ios::binary);
    if (!in)
        return false;
    text.clear();
    std::getline(in, text);
    // A trailing CR from a CRLF file is removed. An empty file gives empty text and true.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return true;
}

bool WriteWeightPreset(const std::string& styleFolder, int preset, const std::string& text)
{
    return ReplaceFileContents(styleFolder + WeightPresetFileName(preset), text);
}

} // namespace rindo
