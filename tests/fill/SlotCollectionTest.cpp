#include "FillFixture.h"

#include "fill/SlotCollection.h"

namespace rindo::test {
namespace {

struct TSlotId {
    int x, y, direction, length;
    bool operator==(const TSlotId&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TSlotId& s)
{
    return out << (s.direction == 0 ? "A" : "D") << s.x << "," << s.y << "/" << s.length;
}

std::vector<TSlotId> Ids(const std::vector<TFillSlot>& slots)
{
    std::vector<TSlotId> ids;
    for (const TFillSlot& s : slots)
        ids.push_back({s.x, s.y, s.direction, s.length});
    return ids;
}

TEST_F(FillTest, CollectsSlotsConnectedThroughEmptySquaresInTheOrderFound)
{
    MakeGrid({".....",
              ".#.#.",
              ".....",
              ".#.#.",
              "....."});
    const TGridState before = State();
    const std::vector<TSlotId> expected = {{0, 0, 0, 5}, {0, 0, 1, 5}, {0, 2, 0, 5},
                                           {2, 0, 1, 5}, {0, 4, 0, 5}, {4, 0, 1, 5}};
    EXPECT_EQ(Ids(CollectSlots(r_, 0, 0, 0, 2)), expected);
    EXPECT_TRUE(State() == before) << "the collection marks must be gone";
}

TEST_F(FillTest, CollectionStopsAtCompleteWords)
{
    // Column 3 reads ABCD: complete, so the empty row below is not reached.
    MakeGrid({"...A...",
              "###B###",
              "###C###",
              "...D..."});
    EXPECT_EQ(Ids(CollectSlots(r_, 0, 0, 0, 2)), (std::vector<TSlotId>{{0, 0, 0, 7}}));
    // A crossing word with one empty square is gathered and carries on.
    MakeGrid({"...A...",
              "###B###",
              "###.###",
              "...D..."});
    EXPECT_EQ(Ids(CollectSlots(r_, 0, 0, 0, 2)),
              (std::vector<TSlotId>{{0, 0, 0, 7}, {3, 0, 1, 4}, {0, 3, 0, 7}}));
}

TEST_F(FillTest, EmptySquaresOfShortSlotsNoLongerCountAsEmpty)
{
    // Row 2 is empty only where column 0 crosses it: column 0 is three squares
    // long, so row 2 is gathered with the shortest slot at 3 but not at 4.
    MakeGrid({"....",
              ".#.#",
              ".A##"});
    EXPECT_EQ(Ids(CollectSlots(r_, 0, 0, 0, 4)),
              (std::vector<TSlotId>{{0, 0, 0, 4}, {0, 0, 1, 3}, {2, 0, 1, 2}}));
    EXPECT_EQ(Ids(CollectSlots(r_, 0, 0, 0, 3)),
              (std::vector<TSlotId>{{0, 0, 0, 4}, {0, 0, 1, 3}, {0, 2, 0, 2}, {2, 0, 1, 2}}));
}

TEST(FilledRatio, CountsLettersButNotEmptyOrShortSlotSquares)
{
    EXPECT_DOUBLE_EQ(FilledRatio(""), 1.0);
    EXPECT_DOUBLE_EQ(FilledRatio("????"), 0.0);
    EXPECT_DOUBLE_EQ(FilledRatio("A??B"), 0.5);
    EXPECT_DOUBLE_EQ(FilledRatio("A\x02\x01?"), 0.5); // a long slot's mark counts as filled
}

} // namespace
} // namespace rindo::test
