// The word search window judges its words against the grid: a word with
// which some word of the grid can no longer be filled is flagged, the check
// box hides exactly the flagged ones, and an edit judges the list again.
#include "LexiconEditorFixture.h"

#include "editor/wordsearch/WordSearchJudge.h"
#include "editor/wordsearch/WordSearchResults.h"
#include "editor/wordsearch/WordSearchWindow.h"

#include <QCheckBox>
#include <QFont>
#include <QListView>
#include <QTest>
#include <QToolButton>

namespace rindo::test {
namespace {

class WordSearchFillableTest : public LexiconEditorTest {
protected:
    // ABC across leaves XAY and PCQ down; AQA across would need XAY twice.
    std::vector<TTestEntry> Entries() const override
    {
        return {{"abc", "a"}, {"xay", "x"}, {"pcq", "p"}, {"aqa", "q"}};
    }
    void SetUp() override
    {
        LexiconEditorTest::SetUp();
        StartWith({});
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // A cross: the middle row across, the outer columns down.
        Grid({".#.", "...", ".#."});
        PutCursor(0, 1);
    }
    WordSearchWindow& window() { return *editor->wordSearch; }

    void Settle()
    {
        ASSERT_TRUE(WaitFor([this] {
            return window().searchSettled() && !window().stopButton->isEnabled() && window().judge().settled();
        }));
    }
    // The words the list shows, and those of them flagged.
    QStringList Shown(QStringList* flagged = nullptr)
    {
        QStringList words;
        const QAbstractItemModel& model = *window().resultList->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            words << index.data().toString();
            if (flagged && index.data(Qt::FontRole).value<QFont>().strikeOut())
                *flagged << words.back();
        }
        words.sort();
        if (flagged)
            flagged->sort();
        return words;
    }
};

TEST_F(WordSearchFillableTest, DoomedWordsAreFlaggedAndTheBoxHidesExactlyThem)
{
    Settle();
    QStringList flagged;
    EXPECT_EQ(Shown(&flagged), (QStringList{"ABC", "AQA", "PCQ", "XAY"}));
    EXPECT_EQ(flagged, (QStringList{"AQA", "PCQ", "XAY"}));

    window().fillableBox->setChecked(true);
    EXPECT_EQ(Shown(), QStringList{"ABC"});
    window().fillableBox->setChecked(false);
    EXPECT_EQ(Shown(), (QStringList{"ABC", "AQA", "PCQ", "XAY"}));
}

TEST_F(WordSearchFillableTest, AnEditJudgesTheListAgain)
{
    Settle();
    window().fillableBox->setChecked(true);
    // With P on the right only PCQ fits there, so the across word must end in C.
    PutCursor(2, 0);
    Type("p");
    PutCursor(0, 1);
    Settle();
    EXPECT_EQ(Shown(), QStringList{"ABC"});
    // With X on the right nothing fits there: every word across is doomed.
    palette().undoButton->click();
    PutCursor(2, 0);
    Type("x");
    PutCursor(0, 1);
    Settle();
    EXPECT_TRUE(Shown().isEmpty());
}

} // namespace
} // namespace rindo::test
