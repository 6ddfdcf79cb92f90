// The lexicon dialog: the lexicon list with its file commands, the headword
// search with entry editing, the letter-by-letter pattern builder, and the letter
// classes and lexicon weights. Long operations run on a worker thread (LexiconTask)
// with the dialog in busy mode: only the working tab shown, its controls off.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace rindo {

struct EditorState;
class HeadwordResultsModel;
class LexiconTask;
class TGDB;

class LexiconDialog : public QDialog {
    Q_OBJECT
public:
    LexiconDialog(EditorState& state, TGDB& gdb);
    ~LexiconDialog() override;

    void applyCaptions(const std::vector<std::string>& captions);
    // Modal, with every tab, or with the settings tab only.
    void openAll(QWidget* parent);
    void openSettings(QWidget* parent);
    bool busy() const;
    // Ends the running long operation at its next consistent point.
    void stopOperation();

    // Lexicon list, new, rename, delete, import, export, re-index, ticks.
    void refreshLexiconList();
    void onNameChanged();
    void newLexicon();
    void renameLexicon();
    void deleteLexicon();
    void importFiles();
    void exportLexicons();
    void reindex();
    void setTicks(int how); // 1 all, 0 none, -1 invert
    // Headword search and entry editing.
    void searchHeadwords();
    void showResult();
    void entryFieldsChanged();
    void addEntry();
    void modifyEntry();
    void deleteEntry();
    // Letter-pattern builder.
    void applyWordLength();
    void searchLetterPattern();
    // Settings.
    void applyPreset(int preset);
    void setAllShares(bool invert);
    void storeWeightsFromGrid();
    void storeLetterClassesFromGrid();

    QTabWidget* pages;
    QWidget *lexiconTab, *headwordTab, *patternTab, *settingsTab;
    QPushButton* stopButton;

    QListWidget* lexiconList;
    QLabel* nameLabel;
    QLineEdit* nameEdit;
    QPushButton *newLexiconButton, *renameLexiconButton, *deleteLexiconButton;
    QPushButton *importButton, *exportButton, *reindexButton;
    QPushButton *tickAllButton, *tickNoneButton, *invertTicksButton;
    QProgressBar* lexiconProgress;
    QLabel *lexiconTitleLabel, *lexiconGaugeLabel;

    QLabel *patternLabel, *definitionSearchLabel, *entryLabel;
    QLineEdit* patternEdit;
    QCheckBox *anagramBox, *wholeHeadwordBox, *withDefinitionBox;
    QLineEdit* definitionSearchEdit;
    QComboBox* definitionModeBox;
    QListView* resultList;
    HeadwordResultsModel* results;
    QLineEdit* headwordEdit;
    QPlainTextEdit* definitionEdit;
    QComboBox *entryLexiconBox, *difficultyBox;
    QPushButton *newEntryButton, *modifyEntryButton, *deleteEntryButton;
    QProgressBar* searchProgress;
    QLabel* searchStatusLabel;

    QLabel* wordLengthLabel;
    QLineEdit* wordLengthEdit;
    QTableWidget* letterGrid;
    QPushButton* letterSearchButton;
    QMenu* letterMenu;

    QTableWidget *letterClassGrid, *weightsGrid;
    std::array<QPushButton*, 5> presetButtons{};
    QToolButton* savePresetToggle;
    QPushButton *allSharesButton, *invertSharesButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    // Enter in the entry's lexicon box moves on to the definition.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createLexiconTab();
    QWidget* createHeadwordTab();
    QWidget* createPatternTab();
    QWidget* createSettingsTab();
    void connectLexiconTab();
    void connectHeadwordTab();
    void connectPatternTab();
    void connectSettingsTab();
    void loadSettingsFiles();
    // Busy mode on (on = false) or off for one tab: the other tabs hidden, its controls off.
    void setPagesVisible(QWidget* tab, bool on);
    // Runs a long operation of tab on the worker; then ends busy mode and runs after.
    void runLong(QWidget* tab, std::function<void(class TLexiconProgress&)> work, std::function<void()> after);
    void showLetterClasses();
    void showWeights();
    std::string weightsTextOfGrid() const;
    void setWeightCell(int row, int column, const QString& text);
    int selectedLexiconPosition() const;
    void selectEntryLexicon(int number);
    void removeResultsOf(const std::string& item);
    void letterMenuAt(const QPoint& at);
    // A new search: the entry fields that still show the result clicked before
    // are reset (the headword to the pattern, the definition empty, no difficulty).
    void forgetShownEntry();

    EditorState& st_;
    TGDB& gdb_;
    LexiconTask* task_;
    bool textImportAllowed_ = false;
    bool searchBusy_ = false;
    bool editEventsEnabled_ = true;
    bool settingsOnly_ = false;
    bool settingsFilesLoaded_ = false;
    // Esc or the close button during a lexicon operation: close once it has stopped.
    bool closeWhenStopped_ = false;
    int letterMenuRow_ = -1;
    // What showResult put into the entry fields.
    struct TShownEntry {
        QString headword, definition;
        int difficulty = 0;
    };
    std::optional<TShownEntry> shownEntry_;
};

} // namespace rindo
