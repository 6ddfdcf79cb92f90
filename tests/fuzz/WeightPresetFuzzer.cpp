// Lexicon weight presets ("1.kvb" .. "5.kvb"): applied to the listed lexicons,
// turned into the fill's limits, saved as a preset and read back; the weights
// must come back as they were applied.
#include "SampleLexicon.h"
#include "fill/LexiconLimits.h"

#include <cstdlib>

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TScratchFolder scratch;
    TGDB& gdb = fuzz::SampleEngine(scratch);
    const std::string style = scratch.Folder("Style");
    fuzz::WriteFile(style + WeightPresetFileName(1), fuzz::Text(data, size));
    if (!gdb.LoadWeightPreset(1))
        return 0;
    const std::string applied = gdb.WeightsTextOfList();
    // The limits the fill keeps its shares within, for a few slot counts.
    const TLexiconLimits limits{gdb.LexiconWeights};
    std::array<int, MaxLexicons> placed{};
    for (int slots : {1, 7, 100})
        for (int depth = 0; depth < slots; depth += 3) {
            const uint32_t allowed = limits.ShareMask(placed, slots, depth);
            placed[0] += allowed & 1;
            limits.DifficultyAllowed(0, depth % 11);
        }
    if (!gdb.SaveWeightPreset(2) || !gdb.LoadWeightPreset(2) || gdb.WeightsTextOfList() != applied)
        std::abort();
    return 0;
}
