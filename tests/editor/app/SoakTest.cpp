// The editor under a long run of random user actions from a fixed seed. After
// every hundred actions the puzzle must still be consistent: shared edges agree
// on both sides, markers are numbered without gaps, undoing everything gives
// back the starting grid and redoing everything the current one, and a saved
// file loads and saves to the same content. RINDO_SOAK_ACTIONS and
// RINDO_SOAK_SEED change the run (tools/soak.sh runs a long one).
#include "EditorFixture.h"
#include "PlainContent.h"

#include "base/Cp1250.h"
#include "files/PuzzleFile.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

namespace rindo::test {
namespace {

// An unset or empty variable gives the fallback. The text is read as a base-10 number, so text
// that is not a number reads as 0.
uint64_t FromEnvironment(const char* name, uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// Every square of the grid, the marker counters and the size.
struct TGridState {
    // Records are held by value in optionals, so a snapshot does not change when the grid is
    // edited later. The defaulted == compares every member.
    int32_t Width = 0, Height = 0, NextMark = 0, NextCircle = 0;
    std::vector<TCellKind> Kinds;
    std::vector<std::optional<TCellRecord>> Records;
    bool operator==(const TGridState&) const = default;
};

TGridState GridState(const TRindo& r)
{
    // Every index from MinGridIndex to MaxGridIndex is taken on both axes, not only the puzzle's
    // Width by Height, so squares outside the puzzle are compared too. The order is row by row, x
    // fastest.
    TGridState s{r.Width, r.Height, r.NextMarkNumber, r.NextCircleNumber, {}, {}};
    for (int y = MinGridIndex; y <= MaxGridIndex; ++y)
        for (int x = MinGridIndex; x <= MaxGridIndex; ++x) {
            const TCellSlot& slot = r.Cell(x, y);
            s.Kinds.push_back(slot.Kind);
            s.Records.push_back(slot.Data ? std::optional<TCellRecord>(*slot.Data) : std::nullopt);
        }
    return s;
}

// Where two grid states part, for the failure report.
std::string FirstDifference(const TGridState& a, const TGridState& b)
{
    std::ostringstream out;
    // A size difference is reported first. The counters are reported only when the sizes match.
    if (a.Width != b.Width || a.Height != b.Height)
        out << "size " << a.Width << "x" << a.Height << " against " << b.Width << "x" << b.Height;
    else if (a.NextMark != b.NextMark || a.NextCircle != b.NextCircle)
        out << "marker counters " << a.NextMark << "/" << a.NextCircle << " against " << b.NextMark << "/"
            << b.NextCircle;
    const int side = MaxGridIndex - MinGridIndex + 1;
    // The loop stops once anything has been written, so only the first difference is reported. The
    // index turns back into a square because rows are stored whole. For example, with side 20 and
    // MinGridIndex 0, i = 43 is square 3,2. Only kinds are printed, even when just the records
    // differ.
    for (size_t i = 0; i < a.Kinds.size() && out.tellp() == 0; ++i)
        if (a.Kinds[i] != b.Kinds[i] || a.Records[i] != b.Records[i])
            out << "square " << int(i) % side + MinGridIndex << "," << int(i) / side + MinGridIndex << ": kind "
                << int(a.Kinds[i]) << " against " << int(b.Kinds[i]);
    return out.str();
}

class SoakTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWith({});
        // Undoing the whole history must give back this starting grid.
        start_ = GridState(rindo());
    }

    // The value lies in [0, below - 1], so below must be at least 1.
    int Random(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    TPoint RandomSquare() { return {Random(rindo().Width), Random(rindo().Height)}; }

    // The scripted answers an action did not use are dropped: whether a question
    // comes depends on the state the random run has reached.
    void WithAnswers(std::initializer_list<TAnswer> answers, std::initializer_list<std::string> names,
                     const std::function<void()>& action)
    {
        // The lists are cleared afterwards, so answers one action did not use cannot answer a
        // question in the next.
        dialogs.Answers.assign(answers);
        dialogs.FileNames.assign(names.begin(), names.end());
        action();
        dialogs.Answers.clear();
        dialogs.FileNames.clear();
    }

    // A square of the view, scrolled into view first.
    QPoint VisibleSquare(TPoint square)
    {
        // PutCursor comes first so the centre is taken after any scrolling.
        PutCursor(square.x, square.y);
        return SquareCentre(square.x, square.y);
    }

    void NewPuzzleAction()
    {
        // Each side is from 3 to 18. A new puzzle starts a new history, so it becomes the
        // baseline.
        NewPuzzle(3 + Random(16), 3 + Random(16));
        start_ = GridState(rindo());
    }

    void SaveAction()
    {
        // Saves and loads share three names, so loads often find a file a save wrote earlier.
        const std::string name = TempFile("soak" + std::to_string(Random(3)) + ".kvw");
        WithAnswers({}, {name}, [this] { Key(Qt::Key_S, Qt::ControlModifier); });
    }

    void LoadAction()
    {
        const std::string name = TempFile("soak" + std::to_string(Random(3)) + ".kvw");
        // Nothing has been saved under that name yet, so there is nothing to load.
        if (!std::filesystem::exists(name))
            return;
        const size_t messages = dialogs.Messages.size();
        WithAnswers({TAnswer::No}, {name}, [this] { Key(Qt::Key_F3); });
        // Every file loaded here is one the editor saved itself.
        if (dialogs.Messages.size() > messages)
            ADD_FAILURE() << "loading " << name << " failed: " << Cp1250ToUtf8(dialogs.Messages.back());
        // A load that leaves an empty history starts a new baseline. Otherwise the earlier
        // baseline stays.
        if (rindo().UndoCount == 0 && rindo().RedoCount == 0)
            start_ = GridState(rindo());
    }

    void PictureAction()
    {
        const TPoint from = RandomSquare();
        PutCursor(from.x, from.y);
        // The selection grows from the cursor by up to two squares right and up to two down.
        for (int i = Random(3); i > 0; --i)
            Key(Qt::Key_Right, Qt::ShiftModifier);
        for (int i = Random(3); i > 0; --i)
            Key(Qt::Key_Down, Qt::ShiftModifier);
        WithAnswers({TAnswer::Yes, TAnswer::Yes}, {TempFile("kep.bmp")}, [this] { Type("*"); });
    }

    // One random action; returns its name for the failure report.
    std::string Act()
    {
        static const QString letters = QStringLiteral("ABCDEKLMNOSTÁÉŐŰ0?");
        static const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        ToolPalette& p = palette();
        QToolButton* const markers[] = {p.circleButton,        p.markNumberButton,    p.circleNumberButton,
                                        p.bendButton,          p.shownInPuzzleButton, p.numberShownButton,
                                        p.leftEdgeShownButton, p.topEdgeShownButton,  p.acrossStartButton,
                                        p.downStartButton,     p.numberedButton};
        QToolButton* const symmetries[] = {p.noSymmetryButton,      p.halfTurnButton,        p.quarterTurnButton,
                                           p.mirrorTopBottomButton, p.mirrorLeftRightButton, p.bothMirrorsButton};
        // There are 24 outcomes. Typing a letter takes 4 of them, moving 2, and the default takes
        // only 23. Outcome 21 then splits into new puzzle 1/8, save 3/8 and load 4/8.
        switch (Random(24)) {
        case 0: case 1: case 2: case 3: {
            const QString letter = letters.mid(Random(int(letters.size())), 1);
            Type(letter);
            return "type " + letter.toStdString();
        }
        case 4: Type(" "); return "space";
        case 5: case 6: Key(moves[Random(4)]); return "move";
        case 7: Key(moves[Random(4)], Qt::ShiftModifier); return "extend selection";
        case 8: {
            const TPoint square = RandomSquare();
            ClickSquare(square.x, square.y);
            return "click";
        }
        case 9: Key(Qt::Key_Return); return "black square";
        case 10: Type("/"); return "clue square";
        case 11: Key(Qt::Key_Delete); return "delete";
        case 12: {
            // A grid line: the middle of a square's right or bottom side.
            const QPoint at = VisibleSquare(RandomSquare()) +
                              (Random(2) ? QPoint(CellSize() / 2, 0) : QPoint(0, CellSize() / 2));
            DoubleClick(at);
            return "line";
        }
        case 13: DoubleClick(VisibleSquare(RandomSquare())); return "double click";
        case 14: {
            QToolButton* button = markers[Random(int(std::size(markers)))];
            button->click();
            return "palette " + button->objectName().toStdString();
        }
        // Alt+1 to Alt+6.
        case 15: Key(Qt::Key(Qt::Key_1 + Random(6)), Qt::AltModifier); return "colour";
        case 16: {
            QToolButton* button = symmetries[Random(int(std::size(symmetries)))];
            button->click();
            return "palette " + button->objectName().toStdString();
        }
        case 17: Key(Qt::Key_Z, Qt::ControlModifier); return "undo";
        case 18: Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); return "redo";
        case 19:
            Key(Random(2) ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
            return "zoom";
        // The width is from 200 to 1099 and the height from 150 to 849.
        case 20: main().resize(200 + Random(900), 150 + Random(700)); return "resize";
        case 21:
            switch (Random(8)) {
            case 0: NewPuzzleAction(); return "new puzzle";
            case 1: case 2: case 3: SaveAction(); return "save";
            default: LoadAction(); return "load";
            }
        case 22: PictureAction(); return "picture over a selection";
        default: (Random(2) ? p.undoButton : p.redoButton)->click(); return "undo or redo button";
        }
    }

    // Each shared edge is stored on both squares. The two must agree, and pairs where either
    // square is missing are skipped.
    void CheckEdges()
    {
        const TRindo& r = rindo();
        for (int y = 0; y < r.Height; ++y)
            for (int x = 0; x < r.Width; ++x) {
                const TNBetu* square = r.Letter(x, y);
                const TNBetu* right = x + 1 < r.Width ? r.Letter(x + 1, y) : nullptr;
                const TNBetu* below = y + 1 < r.Height ? r.Letter(x, y + 1) : nullptr;
                if (square && right) {
                    EXPECT_EQ(square->Borders[sideRight], right->Borders[sideLeft]) << "edge right of " << x << "," << y;
                }
                if (square && below) {
                    EXPECT_EQ(square->Borders[sideBottom], below->Borders[sideTop]) << "edge below " << x << "," << y;
                }
            }
    }

    // The member pointer lets both marker kinds share one check. The positive numbers, sorted,
    // must be exactly 1..n and the counter must be n + 1. For example, marks 3, 1, 2 give 1, 2, 3
    // and a counter of 4, while 1, 1 or 1, 3 fail.
    void CheckMarkers(int32_t TNBetu::*field, int32_t counter, const char* what)
    {
        std::vector<int32_t> numbers;
        for (int y = 0; y < rindo().Height; ++y)
            for (int x = 0; x < rindo().Width; ++x)
                if (const TNBetu* square = rindo().Letter(x, y); square && square->*field > 0)
                    numbers.push_back(square->*field);
        std::sort(numbers.begin(), numbers.end());
        std::vector<int32_t> expected(numbers.size());
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(numbers, expected) << what;
        EXPECT_EQ(counter, int32_t(numbers.size()) + 1) << what;
    }

    void CheckUndoAndRedo()
    {
        const TGridState now = GridState(rindo());
        // The redo count is kept so the redo stack can be checked after the round trip.
        const int steps = rindo().UndoCount, redoable = rindo().RedoCount;
        // The views need not follow: the grid ends as it started.
        rindo().DrawEnabled = 0;
        for (int i = 0; i < steps; ++i)
            rindo().Undo();
        EXPECT_EQ(rindo().UndoCount, 0);
        EXPECT_TRUE(GridState(rindo()) == start_)
            << "undoing " << steps << " steps does not give the start: " << FirstDifference(GridState(rindo()), start_);
        for (int i = 0; i < steps; ++i)
            rindo().Redo();
        rindo().DrawEnabled = 1;
        // After redoing every step undone, the redo stack must be back to its size before and the
        // grid must be the current one again.
        EXPECT_EQ(rindo().RedoCount, redoable);
        EXPECT_TRUE(GridState(rindo()) == now)
            << "redoing " << steps << " steps does not give the current grid: " << FirstDifference(GridState(rindo()), now);
    }

    void CheckSaveAndLoad()
    {
        // Marks the puzzle clean, as the user's own save would.
        const std::string first = TempFile("check-first.kvw"), second = TempFile("check-second.kvw");
        ASSERT_TRUE(SaveToFile(rindo(), first, ftPuzzle));
        TRindo loaded;
        loaded.FileName = first;
        // The puzzle is loaded into a fresh TRindo, not into the editor's, so the editor's state
        // and history stay as they were.
        ASSERT_TRUE(LoadFromFile(loaded));
        EXPECT_TRUE(GridState(loaded) == GridState(rindo()))
            << "the loaded grid differs: " << FirstDifference(GridState(loaded), GridState(rindo()));
        ASSERT_TRUE(SaveToFile(loaded, second, ftPuzzle));
        // PlainContent compares the two saves' content, not their raw bytes.
        EXPECT_EQ(PlainContent(first), PlainContent(second));
    }

    void CheckConsistency()
    {
        // Undo and redo run before the save, because the save marks the puzzle clean. The grid is
        // back to the current one before it is saved.
        CheckEdges();
        CheckMarkers(&TNBetu::MarkNumber, rindo().NextMarkNumber, "mark numbers");
        CheckMarkers(&TNBetu::CircleNumber, rindo().NextCircleNumber, "circle numbers");
        CheckUndoAndRedo();
        CheckSaveAndLoad();
    }

    // The generator is seeded in the test body before the first action, so a seed repeats the same
    // run.
    std::mt19937_64 random_;
    TGridState start_;
};

TEST_F(SoakTest, TenThousandRandomActionsKeepThePuzzleConsistent)
{
    // The defaults run 10000 actions from a fixed seed.
    const uint64_t seed = FromEnvironment("RINDO_SOAK_SEED", 20261216);
    const uint64_t actions = FromEnvironment("RINDO_SOAK_ACTIONS", 10000);
    random_.seed(seed);
    std::deque<std::string> recent;
    // Counting from 1 puts a check after every hundredth action. A count that is not a multiple of
    // 100 leaves its last actions unchecked.
    for (uint64_t n = 1; n <= actions; ++n) {
        recent.push_back(Act());
        // Only the names of the last 12 actions are kept for the report.
        if (recent.size() > 12)
            recent.pop_front();
        if (n % 100 != 0)
            continue;
        CheckConsistency();
        // HasFailure includes every earlier failure, so the first broken check ends the run at
        // that checkpoint, reporting the seed and action number needed to repeat it.
        if (::testing::Test::HasFailure()) {
            std::ostringstream last;
            for (const std::string& action : recent)
                last << "\n  " << action;
            FAIL() << "seed " << seed << ", after action " << n << "; the last actions:" << last.str();
        }
    }
}

} // namespace
} // namespace rindo::test
