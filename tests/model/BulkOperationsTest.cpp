// Operations on every square at once: what each reaches, and one undo step each.
#include "ModelFixture.h"

#include "model/BulkOperations.h"

namespace rindo::test {
namespace {

class BulkOperations : public ModelTest {
protected:
    // F at (1, 1) stands between black squares: a one-letter word across,
    // though inside the down word B F J O. Thick edges below and right of L.
    void SetUp() override
    {
        ModelTest::SetUp();
        Layout({"ABCDE", "#F#GH", "IJKLM", "NOPQR"});
        // Both squares along an edge keep it.
        L(3, 2).Borders[sideBottom] = L(3, 3).Borders[sideTop] = {edgeThick, 0};
        L(3, 2).Borders[sideRight] = L(4, 2).Borders[sideLeft] = {edgeThick, 0};
        for (int y = 0; y < r().Height; ++y)
            for (int x = 0; x < r().Width; ++x)
                r().UpdateWordStarts(x, y);
        r().Renumber(-1, -1);
    }
    std::vector<int> Numbers()
    {
        std::vector<int> numbers;
        for (int y = 0; y < r().Height; ++y)
            for (int x = 0; x < r().Width; ++x)
                if (r().IsLetter(x, y))
                    numbers.push_back(L(x, y).Number);
        return numbers;
    }
};

TEST_F(BulkOperations, WordStartsOffClearsEveryNumberButTheExcludedOnes)
{
    EditLetter(0, 2, [](TNBetu& s) { s.Number = -1; });
    SetWordStarts(r(), TScope::Both, false);
    for (int y = 0; y < r().Height; ++y)
        for (int x = 0; x < r().Width; ++x)
            if (r().IsLetter(x, y)) {
                EXPECT_FALSE(L(x, y).AcrossStart || L(x, y).DownStart) << x << "," << y;
                EXPECT_EQ(L(x, y).Number, x == 0 && y == 2 ? -1 : 0) << x << "," << y;
            }
}

TEST_F(BulkOperations, WordStartsFollowTheScope)
{
    SetWordStarts(r(), TScope::Both, false);
    SetWordStarts(r(), TScope::Down, true);
    EXPECT_TRUE(L(1, 0).DownStart);
    EXPECT_FALSE(L(1, 0).AcrossStart);
    EXPECT_TRUE(L(0, 2).DownStart);
    EXPECT_FALSE(L(0, 2).AcrossStart);
    EXPECT_FALSE(L(0, 0).DownStart); // A above a black square is no word
    EXPECT_GT(L(1, 0).Number, 0);
    SetWordStarts(r(), TScope::Across, true);
    EXPECT_TRUE(L(0, 2).AcrossStart);
    EXPECT_FALSE(L(1, 1).AcrossStart); // one letter is no word
}

TEST_F(BulkOperations, EachOperationIsOneUndoStep)
{
    struct Case {
        const char* name;
        void (*run)(TRindo&);
    };
    const Case cases[] = {
        {"starts", [](TRindo& r) { SetWordStarts(r, TScope::Both, false); }},
        {"thick", [](TRindo& r) { ShowThickLines(r, TScope::Both, true); }},
        {"numbers", [](TRindo& r) { ShowNumbers(r, TScope::Both, false); }},
        {"numbering", [](TRindo& r) { IncludeInNumbering(r, TScope::Both, false); }},
        {"letters", [](TRindo& r) { GiveLetters(r, true); }},
        {"blacks", [](TRindo& r) { HideBlackSquares(r, true); }},
        {"enclosed", [](TRindo& r) { GiveEnclosedLetters(r, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r().ClearUndo();
        const std::vector<int> numbers = Numbers();
        c.run(r());
        EXPECT_EQ(r().UndoCount, 1);
        r().Undo();
        EXPECT_EQ(r().UndoCount, 0);
        EXPECT_EQ(Numbers(), numbers);
        EXPECT_FALSE(L(2, 2).Given);
        EXPECT_FALSE(L(3, 2).Borders[sideBottom].Shown);
        EXPECT_EQ(r().Cell(0, 1).As<TBlackSquare>()->Hidden, 0);
        EXPECT_TRUE(L(0, 0).NumberShown);
    }
}

TEST_F(BulkOperations, ThickLinesInScopeOnly)
{
    ShowThickLines(r(), TScope::Across, true);
    EXPECT_TRUE(L(3, 2).Borders[sideBottom].Shown);
    EXPECT_FALSE(L(3, 2).Borders[sideRight].Shown);
    EXPECT_FALSE(L(3, 2).Borders[sideTop].Shown); // thin edges are never shown
    ShowThickLines(r(), TScope::Down, true);
    EXPECT_TRUE(L(3, 2).Borders[sideRight].Shown);
    ShowThickLines(r(), TScope::Both, false);
    EXPECT_FALSE(L(3, 2).Borders[sideBottom].Shown || L(3, 2).Borders[sideRight].Shown);
}

TEST_F(BulkOperations, NumbersShownAndNumberingByScope)
{
    ShowNumbers(r(), TScope::Across, false);
    EXPECT_FALSE(L(0, 0).NumberShown); // starts both ways
    EXPECT_FALSE(L(0, 2).NumberShown);
    EXPECT_TRUE(L(4, 0).NumberShown); // starts a down word only
    IncludeInNumbering(r(), TScope::Both, false);
    for (int n : Numbers())
        EXPECT_LE(n, 0);
    IncludeInNumbering(r(), TScope::Both, true);
    EXPECT_EQ(L(0, 0).Number, 1);
}

TEST_F(BulkOperations, GivenLettersBlacksAndEnclosedLetters)
{
    GiveEnclosedLetters(r(), true);
    // F, M (after the thick edge) and Q (below it) stand alone one way.
    EXPECT_TRUE(L(1, 1).Given && L(4, 2).Given && L(3, 3).Given);
    EXPECT_TRUE(L(0, 0).Given); // above a black square: alone downwards
    EXPECT_FALSE(L(3, 1).Given || L(2, 2).Given);
    GiveLetters(r(), true);
    EXPECT_TRUE(L(0, 0).Given && L(4, 3).Given);
    HideBlackSquares(r(), true);
    EXPECT_EQ(r().Cell(2, 1).As<TBlackSquare>()->Hidden, 1);
}

} // namespace
} // namespace rindo::test
