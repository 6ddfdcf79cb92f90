// The automatic fill window: the options of a run, start and stop, four
// progress bars read from the worker's counters once a second by a timer on
// the interface thread, and at the end the best fill written into the puzzle
// as one undo step with a definition for every word.
#pragma once

#include "fill/AutoFillThread.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace rindo {

struct EditorState;
class TGDB;

class FillDialog : public QDialog {
    Q_OBJECT
public:
    FillDialog(EditorState& state, TGDB& gdb);
    ~FillDialog() override;

    void applyCaptions(const std::vector<std::string>& captions);
    void start();
    // Stops a run (and waits for the worker, which answers within a few
    // milliseconds; the result is then written) or closes the window.
    void stopOrClose();
    bool running() const { return running_; }
    TFillOptions options() const;

    QCheckBox *accentExactBox, *withDefinitionBox, *cicamicaBox, *wholeHeadwordBox, *randomStartBox, *sortBox;
    QRadioButton *easyButton, *averageButton, *hardButton;
    QLabel* shortestLabel;
    QSpinBox* shortestSpinBox;
    QLabel* strategyLabel;
    QComboBox* strategyBox; // items in the order of TFillStrategy
    QPushButton *settingsButton, *startButton, *exitButton;
    QProgressBar *scanGauge, *bestGauge, *depthGauge, *checkGauge;

signals:
    // The run's result is in the puzzle: the grid is drawn again with its cursor.
    void resultWritten();
    // The window closed after a run: the word search's pattern is of the old grid.
    void closedAfterRun();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void setOptionsEnabled(bool enabled);
    void showProgress();
    // What the language file's outcome message does not say: the slot no word
    // fits, the lexicons short of their minimum share.
    QString findings(const TFillResult& result) const;
    // The end of a run: the result written, the outcome told, the window closed.
    void finishRun();

    EditorState& st_;
    TGDB& gdb_;
    bool running_ = false;
    QTimer gauges_;
    std::unique_ptr<TAutoFillThread> thread_;
};

} // namespace rindo
