// The word search window: an always-on-top tool window that lists the lexicon
// words fitting the word at the cursor while the user edits. Every change of
// the pattern starts a search on the worker; results stream into the list.
// From here a word and its definition go into the grid, a headword goes into
// the first lexicon, and an entry can be corrected.
#pragma once

#include "fill/AutoSearchThread.h"
#include "fill/FillOptions.h"

#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QToolButton;

namespace rindo {

struct EditorState;
class TGDB;
class FillableFilter;
class WordSearchFeed;
class WordSearchJudge;
class WordSearchResults;

class WordSearchWindow : public QWidget {
    Q_OBJECT
public:
    WordSearchWindow(EditorState& state, TGDB& gdb);
    ~WordSearchWindow() override;

    void applyCaptions(const std::vector<std::string>& captions);
    // The palette's part after every cursor move or change: the pattern of the
    // word at the cursor (which starts a search when it changed) and what the
    // word's stored definition tells.
    void followCursor();
    // Stops the search and waits for the worker: before modal windows and any
    // change of lexicons or settings.
    void stopSearch();
    // Stops judging the words against the grid until the next word or edit.
    void stopJudging();
    // The fill window's options, by which the words are judged; the defaults until given.
    void setFillOptions(std::function<TFillOptions()> options);
    // Starts a search for the pattern box's text, whatever the on/off button says.
    void searchNow();
    // Empties the pattern box, which stops any search.
    void clearPattern();
    void selectResult(const QModelIndex& index);
    void addEntry();
    void modifyEntry();
    void placeWord();
    void openSettings();
    bool searching() const { return searching_; }
    // No search runs, waits to begin or has results on the way to the list.
    bool searchSettled() const;
    WordSearchResults& results() { return *results_; }
    WordSearchJudge& judge() { return *judge_; }

    QLabel *patternLabel, *statusLabel;
    QLineEdit* patternEdit;
    QToolButton *onOffButton, *stopButton, *settingsButton;
    QCheckBox *accentExactBox, *withDefinitionBox, *wholeHeadwordBox, *cicamicaBox;
    QCheckBox* fillableBox; // only the words that keep the grid fillable
    QSpinBox* budgetSpinBox;
    QListView* resultList;
    QLineEdit *headwordEdit, *lexiconEdit;
    QPlainTextEdit* definitionEdit;
    QComboBox* difficultyCombo;
    QToolButton *addButton, *modifyButton, *okButton;
    QProgressBar* progressBar;

signals:
    // An entry was added, changed or placed in the grid: the main window takes
    // the keyboard back.
    void entryDone();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The lexicon dialog may come after this window: its button follows it.
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void connectControls();
    void requestSearch();
    void onPatternChanged();
    void onOptionChanged();
    void onSearchStarted(const QString& status);
    void onSearchProgressed(int percent);
    void onSearchFinished(const QString& status);
    // AdatValtozas: the add and modify buttons follow the edited entry.
    void updateEntryButtons();
    int difficulty() const;
    // The edited definition, lines separated by CR LF, in code page 1250.
    std::string definitionText() const;
    bool resultSelected() const;
    void showEntryError(const std::string& first, const std::string* second = nullptr);

    EditorState& st_;
    TGDB& gdb_;
    bool searching_ = false;
    QElapsedTimer searchClock_; // since the running search started
    // The selected result: its word and the fields that lead back to its entry.
    std::string selectedWord_;
    std::string selectedItem_;
    int selectedLexicon_ = -1;
    uint32_t selectedOffset_ = 0;
    uint32_t selectedRunStart_ = 0;
    std::unique_ptr<WordSearchResults> results_;
    std::unique_ptr<FillableFilter> filter_; // what the list shows of results_
    WordSearchJudge* judge_ = nullptr;       // owned by the list
    // The grid's word whose words are judged, and the grid's state then.
    std::string judgedKey_;
    std::unique_ptr<WordSearchFeed> feed_;
    std::unique_ptr<TAutoSearchThread> thread_; // last: stops before the feed goes
};

} // namespace rindo
