// Edits of the values a puzzle file stores beyond its squares, and the clean
// state worked out from the undo history.
#include "ModelFixture.h"

using namespace rindo;
using namespace rindo::test;

namespace {

class ValueEdits : public ModelTest {};

// The weights text as the lexicon engine keeps it.
class WeightsStore : public TLexiconWeightsStore {
public:
    const std::string& GetLexiconWeightsText() const override { return text; }
    void SetLexiconWeightsText(const std::string& t) override { text = t; }
    std::string text = "preset";
};

TEST_F(ValueEdits, FieldsChangedByOneActionAreOneStepAndUndoBringsAllBack)
{
    RecordingListener view;
    r().AddListener(view);
    {
        TEdit edit(r());
        edit.Set(&TRindo::LetterColor, 0xFF);
        edit.Set(&TRindo::LetterFont, "Arial");
        edit.Set(&TRindo::TypeItalian, 1);
        edit.Set(&TRindo::ClueRows, 5); // as it was: nothing logged
    }
    EXPECT_EQ(r().UndoCount, 1);
    EXPECT_EQ(r().UndoList.size(), 3u);
    EXPECT_EQ(view.heard, (std::vector<std::string>{"parts 1"}));

    r().Undo();
    EXPECT_EQ(r().LetterColor, 0);
    EXPECT_EQ(r().LetterFont, "Times New Roman CE");
    EXPECT_EQ(r().TypeItalian, 0);
    r().Redo();
    EXPECT_EQ(r().LetterColor, 0xFF);
    EXPECT_EQ(r().LetterFont, "Arial");
    EXPECT_EQ(r().TypeItalian, 1);
    // Undo and redo put back the selection of the step too.
    EXPECT_EQ(view.heard, (std::vector<std::string>{"parts 1", "parts 1", "cursor", "parts 1", "cursor"}));
}

TEST_F(ValueEdits, AnEditOfEqualValuesRecordsNothingAndKeepsTheRedoHistory)
{
    EditLetter(0, 0, [](TNBetu& s) { s.Letter = 'A'; });
    r().Undo();
    {
        TEdit edit(r());
        edit.Set(&TRindo::ThinLine, r().ThinLine);
        edit.SetPageItem(TitleItem, r().PageItems[TitleItem - 1]);
    }
    EXPECT_EQ(r().UndoCount, 0);
    EXPECT_EQ(r().RedoCount, 1);
}

TEST_F(ValueEdits, PageLayoutAndSquaresOfOneActionAreUndoneTogether)
{
    RecordingListener view;
    r().AddListener(view);
    TPageItem title = r().PageItems[TitleItem - 1];
    title.Text = "Rejtvény";
    {
        TEdit edit(r());
        edit.Set(&TRindo::PageWidth, 2400);
        edit.SetPageItem(TitleItem, title);
        edit.Change<TNBetu>(1, 1, [](TNBetu& s) { s.Letter = 'B'; });
    }
    EXPECT_EQ(view.heard, (std::vector<std::string>{"parts 2", "squares"}));
    r().Undo();
    EXPECT_EQ(r().PageWidth, -1);
    EXPECT_EQ(r().PageItems[TitleItem - 1].Text, "text 141");
    EXPECT_EQ(L(1, 1).Letter, ' ');
    r().Redo();
    EXPECT_EQ(r().PageWidth, 2400);
    EXPECT_EQ(r().PageItems[TitleItem - 1], title);
    EXPECT_EQ(L(1, 1).Letter, 'B');
}

TEST_F(ValueEdits, TheSolutionViewOnScreenFollowsItsSettingThroughUndo)
{
    r().ApplyViewButton(2);
    TViewOptions colours = r().SolutionView;
    colours.ShowColors = 1;
    TEdit(r()).Set(&TRindo::SolutionView, colours);
    EXPECT_EQ(r().View, colours);
    r().Undo();
    EXPECT_EQ(r().View, DefaultSolutionView);

    r().ApplyViewButton(0);
    r().Redo();
    EXPECT_EQ(r().View, FullView); // the full view is not the solution view
}

TEST_F(ValueEdits, LexiconWeightsAreAnEditOfTheirOwnPart)
{
    WeightsStore weights;
    r().Lexicon = &weights;
    RecordingListener view;
    r().AddListener(view);
    TEdit(r()).SetLexiconWeights("chosen");
    EXPECT_EQ(weights.text, "chosen");
    EXPECT_TRUE(r().Modified());
    r().Undo();
    EXPECT_EQ(weights.text, "preset");
    EXPECT_FALSE(r().Modified());
    r().Redo();
    EXPECT_EQ(weights.text, "chosen");
    EXPECT_EQ(view.heard, (std::vector<std::string>{"parts 4", "parts 4", "cursor", "parts 4", "cursor"}));
}

// Actions: e an edit, u undo, r redo, s save (or load), n a new puzzle. After
// each action the puzzle is unsaved (*) or clean (.).
TEST_F(ValueEdits, CleanStateFollowsTheUndoHistory)
{
    const struct {
        const char* actions;
        const char* states;
    } cases[] = {
        {"eur", "*.*"},           // undo back to the load is clean
        {"esuur", "*.**."},       // undo with an empty log changes nothing
        {"eseuur", "*.*.*."},     // past the save and back
        {"eeusr", "***.*"},       // saved with a step to redo
        {"esueuur", "*.*****"},   // a new branch drops the saved step...
        {"esueuurs", "*.*****."}, // ...until the next save
        {"esuen", "*.**."},       // a new puzzle is clean
        {"euue", "*..*"},
    };
    for (const auto& c : cases) {
        r().NewPuzzle(5, 5);
        char letter = 'A';
        std::string states;
        for (const char action : std::string(c.actions)) {
            switch (action) {
            case 'e':
                TEdit(r()).Set(&TRindo::LetterSize, 500 + letter++);
                break;
            case 'u':
                r().Undo();
                break;
            case 'r':
                r().Redo();
                break;
            case 's':
                r().MarkClean();
                break;
            case 'n':
                r().NewPuzzle(5, 5);
                break;
            }
            states += r().Modified() ? '*' : '.';
        }
        EXPECT_EQ(states, c.states) << c.actions;
    }
}

} // namespace
