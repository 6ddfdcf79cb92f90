// The automatic fill window driven from the palette: a small region filled
// and written as one undo step, and a long run stopped from the window.
#include "LexiconEditorFixture.h"

#include "editor/fill/FillDialog.h"
#include "qt/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <random>
#include <set>

namespace rindo::test {
namespace {

// Each subclass supplies its lexicon through Entries(); the fill window is reached only through
// the palette.
class FillDialogTest : public LexiconEditorTest {
protected:
    FillDialog& dialog() { return *editor->fillDialog; }
    QPushButton& Button(const char* name) { return *dialog().findChild<QPushButton*>(name); }
    // Clicks the palette's fill button; while the window is open, during(),
    // which must end the run, runs from the window's event loop.
    void RunFill(const std::function<void()>& during)
    {
        // The zero timer is queued before the click, so during runs once the click has opened the
        // window and its loop is processing events.
        QTimer::singleShot(0, &dialog(), during);
        palette().autoFillButton->click();
    }
    std::set<std::string> Lexicon() const
    {
        // Headwords are turned into upper-case code page bytes, the form ReadAcrossWord returns,
        // so words read off the grid can be looked up directly.
        std::set<std::string> words;
        for (const TTestEntry& e : Entries())
            words.insert(ToUpperLetters(Cp(e.headword.c_str())));
        return words;
    }
};

class SmallFillTest : public FillDialogTest {
protected:
    std::vector<TTestEntry> Entries() const override
    {
        return {{"kar", "testrész", 2}, {"kos", "állat"}, {"rab", "fogoly"}, {"seb", "sérülés"}, {"alma", "gyümölcs"}};
    }
};

TEST_F(SmallFillTest, ARegionIsFilledWithDefinitionsAsOneUndoStep)
{
    // A 3×3 ring: rows 0 and 2 across and columns 0 and 2 down are three-letter slots crossing at
    // the corners, so only the three-letter entries can fill them.
    Grid({"...", ".#.", "..."});
    PutCursor(1, 0);
    const int steps = rindo().UndoCount;
    RunFill([this] {
        EXPECT_EQ(Button("BKilep").text(), FromCp1250(LanguageText(Text::Close)));
        // While a run goes on the close button reads Stop and BAuto is disabled; this small run
        // ends by itself and closes the window.
        Button("BAuto").click();
        EXPECT_TRUE(dialog().running());
        EXPECT_EQ(Button("BKilep").text(), FromCp1250(LanguageText(Text::Stop)));
        EXPECT_FALSE(Button("BAuto").isEnabled());
    });
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(rindo().Cursor, (TPoint{0, 0})) << "the fill starts from the word's first square";
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{LanguageText(Text::EveryWordFilled)});
    EXPECT_EQ(rindo().UndoCount, steps + 1);
    EXPECT_TRUE(rindo().DrawEnabled);

    const std::set<std::string> lexicon = Lexicon();
    const std::string words[] = {rindo().ReadAcrossWord(0, 0), rindo().ReadAcrossWord(0, 2), rindo().ReadDownWord(0, 0),
                                 rindo().ReadDownWord(2, 0)};
    for (const std::string& word : words)
        EXPECT_TRUE(lexicon.count(word)) << word;
    // Each word's first square holds its entry, difficulty and lexicon.
    const std::string& top = LetterAt(0, 0)->AcrossDefinition;
    EXPECT_NE(top.find(Cp("‹Próba›")), std::string::npos) << top;
    EXPECT_NE(top.find("{"), std::string::npos) << top;
    EXPECT_NE(LetterAt(2, 0)->DownDefinition, "");

    palette().undo();
    // ReadWord's last two arguments are the step: (0,1) reads down for column 2, (1,0) reads
    // across for rows 0 and 2.
    for (const auto& [x, y] : {std::pair{0, 0}, {2, 0}, {0, 2}})
        EXPECT_EQ(rindo().ReadWord(x, y, x == 2 ? 0 : 1, x == 2 ? 1 : 0), "???");
    EXPECT_EQ(LetterAt(0, 0)->AcrossDefinition, "");
}

TEST_F(SmallFillTest, AFillOutsideANumberedWordIsRefused)
{
    // (0,0) is a single letter between the edge and a black square, not a numbered word, so the
    // palette refuses and the window never opens.
    Grid({".#..", "####"});
    PutCursor(0, 0);
    palette().autoFillButton->click();
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{LanguageText(Text::NotInNumberedWord)});
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(SmallFillTest, EveryBarHasALabelBesideItSayingWhatItMeasures)
{
    dialog().show();
    QStringList texts;
    // For each gauge, only labels that are visible, non-empty, wholly to its left and overlapping
    // it vertically count; exactly one must qualify, and removeDuplicates must drop none, so the
    // four labels differ.
    for (QProgressBar* bar : {dialog().scanGauge, dialog().bestGauge, dialog().depthGauge, dialog().checkGauge}) {
        const QRect at = bar->geometry();
        QStringList beside;
        for (const QLabel* label : dialog().findChildren<QLabel*>()) {
            const QRect l = label->geometry();
            if (label->isVisible() && !label->text().isEmpty() && l.right() < at.left() && l.top() <= at.bottom() &&
                l.bottom() >= at.top())
                beside << label->text();
        }
        ASSERT_EQ(beside.size(), 1) << qPrintable(bar->objectName()) << ": " << qPrintable(beside.join(" | "));
        texts << beside.front();
    }
    EXPECT_EQ(texts.removeDuplicates(), 0) << qPrintable(texts.join(" | "));
    dialog().hide();
}

TEST_F(SmallFillTest, BothStrategiesNameTheSlotNoWordFitsAndTheChoiceIsRemembered)
{
    // Across ALMA fits, but no word of two letters fits the column below L:
    // the classic fill finds no word for the row, the strong one none for the column.
    const std::pair<int, const char*> cases[] = {{0, "across word at column 1, row 1"},
                                                 {1, "down word at column 2, row 1"}};
    for (const auto& [strategy, slot] : cases) {
        // ALMA fills row 0, then the column under (1,0) is a two-letter slot starting with L, and
        // no entry has two letters; slots are named 1-based, so (0,0) is column 1, row 1 and (1,0)
        // is column 2, row 1.
        Grid({"....", "#.##"});
        PutCursor(0, 0);
        dialogs.Messages.clear();
        // strategy = strategy copies the structured binding, which a lambda cannot capture
        // directly before C++20.
        RunFill([this, strategy = strategy] {
            if (strategy == 0) {
                EXPECT_EQ(dialog().strategyBox->currentIndex(), 0) << "classic until chosen otherwise";
            }
            dialog().strategyBox->setCurrentIndex(strategy);
            Button("BAuto").click();
        });
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        const std::string& message = dialogs.Messages[0];
        EXPECT_EQ(message.rfind(LanguageText(Text::NoWordFits), 0), 0u) << message;
        EXPECT_NE(message.find(slot), std::string::npos) << "the slot is named: " << message;
        EXPECT_EQ(rindo().ReadAcrossWord(0, 0), "????") << "nothing written";
        // The chosen index is written to the settings store under FillStrategy.
        EXPECT_EQ(store->value("FillStrategy").toInt(), strategy);
    }

    // After the store is reset, the box opens at index 0 again; BKilep closes the idle window.
    store->setValue("FillStrategy", 0);
    RunFill([this] {
        EXPECT_EQ(dialog().strategyBox->currentIndex(), 0);
        Button("BKilep").click();
    });
}

// Thousands of random words of seven letters: an open 7 × 7 grid keeps the
// search busy far longer than the test waits.
class LongFillTest : public FillDialogTest {
protected:
    std::vector<TTestEntry> Entries() const override
    {
        // A fixed seed keeps the 2000 words the same on every run; their letters come only from a
        // to j.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> letter(0, 9);
        std::vector<TTestEntry> entries;
        for (int i = 0; i < 2000; ++i) {
            std::string word;
            for (int j = 0; j < 7; ++j)
                word += char('a' + letter(random));
            entries.push_back({word, "szó"});
        }
        return entries;
    }
};

TEST_F(LongFillTest, StoppingARunWritesTheDeepestFillAndClosesTheWindow)
{
    Grid(std::vector<std::string>(7, "......."));
    PutCursor(0, 0);
    RunFill([this] {
        Button("BAuto").click();
        // Let it run a moment, then stop it the way the user does.
        QTimer::singleShot(300, &dialog(), [this] {
            ASSERT_TRUE(dialog().running());
            Button("BKilep").click();
            EXPECT_FALSE(dialog().running());
        });
    });
    EXPECT_FALSE(dialog().isVisible());
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    // Either message may come, depending on how far the search got before Stop.
    EXPECT_TRUE(dialogs.Messages[0] == LanguageText(Text::PartlyFilled) ||
                dialogs.Messages[0] == LanguageText(Text::FillStopped));
    EXPECT_TRUE(rindo().DrawEnabled);
    EXPECT_EQ(Button("BKilep").text(), FromCp1250(LanguageText(Text::Close)));
    EXPECT_TRUE(Button("BAuto").isEnabled());
    // Whatever was written are lexicon words, taken back by one undo.
    const std::set<std::string> lexicon = Lexicon();
    for (int y = 0; y < 7; ++y) {
        const std::string row = rindo().ReadAcrossWord(0, y);
        // Rows still holding '?' are only partly filled and are not checked.
        if (row.find('?') == std::string::npos) {
            EXPECT_TRUE(lexicon.count(row)) << row;
        }
    }
    // One undo clears every square the stopped run wrote.
    palette().undo();
    for (int y = 0; y < 7; ++y)
        EXPECT_EQ(rindo().ReadAcrossWord(0, y), "???????");
}

} // namespace
} // namespace rindo::test
