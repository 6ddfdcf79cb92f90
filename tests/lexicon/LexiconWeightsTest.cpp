/*
 * Tests lexicon weights, four values per lexicon, kept as text in which each listed lexicon's name
 * is followed by its values, all separated by tabs. They check the round trip through that text,
 * the handling of unknown names and out-of-range values, and the presets saved as one-line files
 * in the Style folder.
 */
#include "LexiconFixture.h"

#include <gmock/gmock.h>

using namespace rindo;
using namespace rindo::test;

TEST_F(LexiconTest, WeightsTextRoundTripsThroughTheList)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(2, "Nevek");
    gdb_->LexiconWeights[0] = {10, 50, 2, 7};
    gdb_->LexiconWeights[2] = {0, 0, 0, 9};
    const std::string text = gdb_->WeightsTextOfList();
    // Only existing lexicons appear, in number order, and every value ends with a tab.
    EXPECT_EQ(text, "Alap\t10\t50\t2\t7\tNevek\t0\t0\t0\t9\t");

    gdb_->LexiconWeights.fill({});
    gdb_->SetLexiconWeightsText(text);
    EXPECT_EQ(gdb_->GetLexiconWeightsText(), text);
    EXPECT_EQ(gdb_->LexiconWeights[0], (TLexiconWeights{10, 50, 2, 7}));
    EXPECT_EQ(gdb_->LexiconWeights[2], (TLexiconWeights{0, 0, 0, 9}));
    // A rescan resets the weights; the refresh applies the stored text again.
    gdb_->ScanLexicons();
    EXPECT_EQ(gdb_->LexiconWeights[0], TLexiconWeights{});
    gdb_->RefreshLexiconList();
    EXPECT_EQ(gdb_->LexiconWeights[0], (TLexiconWeights{10, 50, 2, 7}));
}

TEST_F(LexiconTest, WeightsTextAppliesOnlyToListedNamesAndLimitsValues)
{
    MakeLexicon(0, "Alap");
    MakeLexicon(1, "Nevek");
    gdb_->LexiconWeights[1] = {5, 5, 5, 5};
    // The unknown name is skipped. For Alap, 150 becomes 100, -3 becomes 0 and 12 becomes 9, as
    // the expected values show.
    gdb_->SetLexiconWeightsText("Ismeretlen\t1\t2\t3\t4\tAlap\t150\tx\t-3\t12\tNevek\t1\t2\t3");
    EXPECT_EQ(gdb_->LexiconWeights[0], (TLexiconWeights{100, 100, 0, 9}));
    EXPECT_EQ(gdb_->LexiconWeights[1], TLexiconWeights{}); // unfinished group: defaults
}

TEST_F(LexiconTest, WeightPresetsAreFilesOfOneLine)
{
    MakeLexicon(0, "Alap");
    gdb_->LexiconWeights[0] = {1, 2, 3, 4};
    ASSERT_TRUE(gdb_->SaveWeightPreset(3));
    // Preset 3 is the weights text in Style/3.kvb, with no line ending.
    EXPECT_EQ(FileBytes(root_ / "Style" / "3.kvb"), std::vector<uint8_t>({'A', 'l', 'a', 'p', '\t', '1', '\t', '2', '\t',
                                                                          '3', '\t', '4', '\t'}));
    gdb_->LexiconWeights[0] = {};
    ASSERT_TRUE(gdb_->LoadWeightPreset(3));
    EXPECT_EQ(gdb_->LexiconWeights[0], (TLexiconWeights{1, 2, 3, 4}));
    // A preset that was never saved does not load.
    EXPECT_FALSE(gdb_->LoadWeightPreset(5));
}
