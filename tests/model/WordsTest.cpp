#include "ModelFixture.h"

using namespace rindo;
using namespace rindo::test;

namespace {

class Words : public ModelTest {
protected:
    std::vector<std::vector<int>> Numbers()
    {
        std::vector<std::vector<int>> rows;
        for (int y = 0; y < r().Height; ++y) {
            rows.emplace_back();
            for (int x = 0; x < r().Width; ++x)
                rows.back().push_back(r().IsLetter(x, y) ? L(x, y).Number : -9);
        }
        return rows;
    }
};

TEST_F(Words, BoundaryTestsAndWordStarts)
{
    Layout({"#.#..",
            "....#",
            "#####"});
    // A single square between black squares starts and ends a word but takes no number.
    EXPECT_TRUE(r().StartsAcross(1, 0) && r().EndsAcross(1, 0));
    EXPECT_FALSE(L(1, 0).AcrossStart);
    EXPECT_TRUE(L(1, 0).DownStart);
    EXPECT_TRUE(L(3, 0).AcrossStart);
    EXPECT_TRUE(r().EndsAcross(4, 0)); // the margin ends the word
    EXPECT_FALSE(r().StartsAcross(2, 0) || r().EndsDown(2, 0)); // not a letter square
    EXPECT_EQ(Numbers(), (std::vector<std::vector<int>>{{-9, 1, -9, 2, 0}, {3, 0, 0, 0, -9}, {-9, -9, -9, -9, -9}}));
}

TEST_F(Words, ThickEdgeSplitsAWord)
{
    Layout({".....",
            "#####"});
    r().SetEdge(2, 0, sideRight, edgeThick);
    EXPECT_TRUE(L(3, 0).Borders[sideLeft].Style == edgeThick);
    EXPECT_TRUE(r().EndsAcross(2, 0));
    EXPECT_TRUE(r().StartsAcross(3, 0));
    EXPECT_EQ(Numbers()[0], (std::vector<int>{1, 0, 0, 2, 0}));
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "???");
    EXPECT_EQ(r().ReadAcrossWord(3, 0), "??");
}

TEST_F(Words, SharedNumberAndExcludedSquare)
{
    r().Renumber(-1, -1);
    EXPECT_EQ(Numbers()[0], (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(L(0, 1).Number, 6);

    L(1, 0).Number = -1;
    r().UpdateWordStarts(1, 0);
    r().Renumber(-1, -1);
    EXPECT_EQ(Numbers()[0], (std::vector<int>{1, -1, 2, 3, 4}));
    EXPECT_EQ(L(0, 1).Number, 5);
    EXPECT_TRUE(L(1, 0).DownStart); // still a word start, for the Italian lists
}

TEST_F(Words, AnEditReportsEverySquareWhoseNumberChanged)
{
    RecordingListener view;
    r().AddListener(view);
    r().Renumber(-1, -1);
    EXPECT_TRUE(view.changes.empty()); // outside an edit nobody is told

    EditLetter(0, 0, [](TNBetu& s) { s.Number = -1; });
    // The square with its neighbours, and the starts along the top row and the
    // left column, whose numbers all went down by one.
    const std::vector<TPoint> expected = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0},
                                          {4, 0},  {0, 1},  {0, 2}, {0, 3}, {0, 4}};
    EXPECT_EQ(view.changes, std::vector<std::vector<TPoint>>{expected});

    view.changes.clear();
    r().DrawEnabled = 0;
    EditLetter(0, 0, [](TNBetu& s) { s.Number = 0; });
    EXPECT_TRUE(view.changes.empty());
    EXPECT_EQ(L(1, 0).Number, 2);
}

TEST_F(Words, BendTakesNoNumberAndIsDroppedWhereItIsNoCorner)
{
    Layout({"AB###",
            "#C###",
            "#D#..",
            "#####"});
    L(1, 0).Turn = 1;
    L(3, 2).Turn = 1; // starts across and down: no corner
    r().Renumber(-1, -1);

    EXPECT_TRUE(r().IsBendCorner(1, 0));
    EXPECT_EQ(L(1, 0).Turn, 1);
    EXPECT_EQ(L(1, 0).Number, -1);
    EXPECT_FALSE(L(1, 0).AcrossStart || L(1, 0).DownStart);
    EXPECT_EQ(L(3, 2).Turn, 0);
    EXPECT_EQ(L(0, 0).Number, 1);
    EXPECT_EQ(L(3, 2).Number, 2);
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "ABCD");
}

TEST_F(Words, ReadWordFollowsBendsAndStopsAtThickEdges)
{
    Layout({"AB###",
            "#C###",
            "#D###",
            "#E###"});
    L(1, 0).Turn = 1;
    L(1, 1).Letter2 = ' ';
    L(1, 2).Letter = ' ';
    L(1, 2).Borders[sideBottom].Style = edgeThick;
    EXPECT_EQ(r().ReadAcrossWord(0, 0), "ABC??");
    EXPECT_EQ(r().ReadDownWord(1, 0), "B"); // read down, the bend turns it across into the black square
}

TEST_F(Words, WordPatternCarriesTheCrossingContext)
{
    Layout({"#X###",
            "A...#",
            "#Z#Q#",
            "#####"});
    L(1, 0).Letter2 = 'Y';
    L(1, 1).Letter2 = ' ';
    struct Case {
        int direction, x, y;
        bool context;
        std::string pattern;
    };
    const Case cases[] = {
        {0, 0, 1, true, "A]Y [] Z[?] Q["},
        {0, 3, 1, true, "A]Y [] Z[?] Q["}, // from any square of the word
        {0, 2, 1, false, "A????"},
        {1, 1, 2, true, "XY]A [?Z"},
        {1, 1, 0, false, "XY??Z"},
        {1, 3, 2, true, "?Q"},
        {0, 2, 0, true, ""}, // not a letter square
    };
    for (const Case& c : cases)
        EXPECT_EQ(r().WordPattern(c.direction, c.x, c.y, c.context), c.pattern)
            << c.direction << " " << c.x << "," << c.y;
}

TEST_F(Words, WordPatternOfTheDocumentedExample)
{
    Layout({"##X",
            "AB.",
            "###"});
    EXPECT_EQ(r().WordPattern(0, 1, 1, true), "AB]X [");
}

} // namespace
