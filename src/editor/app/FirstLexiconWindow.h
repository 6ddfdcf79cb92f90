// The first start of an installed program: lexicon 0 built from the thesaurus
// on a worker, in a small window with a progress bar and a stop button, and the
// message that says afterwards what was made.
#pragma once

#include "lexicon/FirstLexicon.h"

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace rindo {

class Dialogs;
class LexiconTask;
class TGDB;

class FirstLexiconWindow : public QDialog {
    Q_OBJECT
public:
    FirstLexiconWindow(TGDB& gdb, Dialogs& dialogs, QWidget* parent);
    // Shows the window modally while the lexicon is built from the thesaurus
    // at path; returns what was made.
    TFirstLexicon build(const std::string& thesaurusPath);

    QLabel* titleLabel;
    QLabel* gaugeLabel;
    QProgressBar* progress;
    QPushButton* stopButton;

protected:
    // Escape and the close box stop the build; the window closes when it ends.
    void reject() override;

private:
    TGDB& gdb_;
    LexiconTask* task_;
};

// The message after the build: which lexicon was made from what, or, without a
// thesaurus, how to fill the empty one.
QString FirstLexiconReport(const TFirstLexicon& made, const TGDB& gdb, const std::string& thesaurusPath);

} // namespace rindo
