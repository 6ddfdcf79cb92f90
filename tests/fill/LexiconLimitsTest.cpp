// The share rule worked out by hand: one more word of a lexicon is allowed when
// its share of the fill, with that word, stays within the maximum, and when
// the slots still open could yet bring it up to the minimum. The engine and
// the plain reference fill both rely on it, so these cases are the check of
// the rule itself.
#include "fill/LexiconLimits.h"

#include <gtest/gtest.h>

namespace rindo {
namespace {

TEST(LexiconLimits, ShareRuleByHand)
{
    struct Case {
        int minShare, maxShare, placed, slotCount, depth;
        bool allowed;
        const char* why;
    };
    const Case cases[] = {
        {0, 30, 2, 10, 5, true, "3 of 10 is 30 %, the maximum itself"},
        {0, 30, 3, 10, 5, false, "4 of 10 is 40 %"},
        {0, 33, 0, 3, 0, false, "1 of 3 is 33.3 %, above 33"},
        {0, 34, 0, 3, 0, true, "1 of 3 is 33.3 %, below 34"},
        {0, 100, 9, 10, 9, true, "the tenth of ten slots"},
        {0, 0, 0, 10, 0, false, "a maximum of 0 takes nothing"},
        {50, 100, 0, 4, 3, false, "one open slot lifts 0 of 4 to 25 % only"},
        {50, 100, 1, 4, 3, true, "one open slot lifts 1 of 4 to 50 %"},
        {50, 100, 0, 4, 2, true, "two open slots lift 0 of 4 to 50 %"},
        {34, 100, 0, 3, 2, false, "one open slot lifts 0 of 3 to 33.3 %, below 34"},
        {33, 100, 0, 3, 2, true, "one open slot lifts 0 of 3 to 33.3 %, above 33"},
        {20, 20, 1, 5, 4, false, "the minimum is met, a second word passes the maximum"},
        {20, 20, 0, 5, 4, true, "the last slot brings exactly the one word both ask for"},
    };
    for (const Case& c : cases) {
        // The case's lexicon is number 2; the others are left open and stay allowed.
        TLexiconLimits limits;
        limits.weights[2].minShare = uint8_t(c.minShare);
        limits.weights[2].maxShare = uint8_t(c.maxShare);
        std::array<int, MaxLexicons> placed{};
        placed[2] = c.placed;
        const uint32_t mask = limits.ShareMask(placed, c.slotCount, c.depth);
        EXPECT_EQ((mask >> 2 & 1) != 0, c.allowed) << c.why;
        EXPECT_EQ(mask & ~(uint32_t(1) << 2), ((uint32_t(1) << MaxLexicons) - 1) & ~(uint32_t(1) << 2)) << c.why;
    }
}

} // namespace
} // namespace rindo
