/*
 * A modal window shown on first start while a worker builds a lexicon from the system's thesaurus.
 * LexiconTask reports progress into the bar and labels. While the worker runs, Stop, Escape and
 * closing the window only stop it. FirstLexiconReport turns the outcome into a message naming the
 * lexicon, the thesaurus path and the headword count.
 */
#include "editor/app/FirstLexiconWindow.h"

#include "editor/lexicon/LexiconTask.h"
#include "editor/widgets/NamedWidget.h"
#include "lexicon/GDB.h"
#include "qt/QtText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace rindo {

namespace {

// Every text here is looked up under the "FirstLexicon" context, so translations must be
// registered under it.
QString FirstLexiconText(const char* text) { return QCoreApplication::translate("FirstLexicon", text); }

} // namespace

FirstLexiconWindow::FirstLexiconWindow(TGDB& gdb, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), gdb_(gdb), task_(new LexiconTask(this, dialogs))
{
    setObjectName(QStringLiteral("FirstLexiconWindow"));
    setWindowTitle(FirstLexiconText("First start: the first lexicon"));
    titleLabel = Named<QLabel>(this, "LTitle");
    gaugeLabel = Named<QLabel>(this, "LGauge");
    progress = Named<QProgressBar>(this, "GProgress");
    stopButton = Named<QPushButton>(this, "BStop");
    stopButton->setText(FirstLexiconText("Stop"));
    connect(stopButton, &QPushButton::clicked, this, &FirstLexiconWindow::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(FirstLexiconText("Building a lexicon from the thesaurus of the system for the word search and "
                                    "the automatic fill."),
                                 this));
    layout->addWidget(titleLabel);
    layout->addWidget(gaugeLabel);
    layout->addWidget(progress);
    layout->addWidget(stopButton, 0, Qt::AlignRight);
    setMinimumWidth(420);
}

TFirstLexicon FirstLexiconWindow::build(const std::string& thesaurusPath)
{
    TFirstLexicon made;
    // made is written by the worker and read here only after it has ended.
    task_->start({progress, titleLabel, gaugeLabel},
                 [this, thesaurusPath, &made](TLexiconProgress& report) {
                     made = BuildLexiconFromThesaurus(gdb_, thesaurusPath, report);
                 },
                 [this] { accept(); });
    // exec blocks in a nested event loop until the finish callback calls accept, or until reject
    // closes the window once the worker has ended.
    exec();
    return made;
}

void FirstLexiconWindow::reject()
{
    // Escape and the window's close button also go through reject in QDialog, so they too stop the
    // worker first instead of closing.
    if (task_->running())
        task_->stop();
    else
        QDialog::reject();
}

QString FirstLexiconReport(const TFirstLexicon& made, const TGDB& gdb, const std::string& thesaurusPath)
{
    const QString thesaurus = QString::fromLocal8Bit(thesaurusPath.c_str());
    switch (made.outcome) {
    case TFirstLexiconOutcome::Built:
        // Each arg fills the lowest remaining placeholder: the number fills %1, the name and path
        // fill %2 and %3, and the headword count fills %4.
        return FirstLexiconText("Lexicon %1 (\u201C%2\u201D) was built from the thesaurus %3: %4 headwords. The word search and the "
                  "automatic fill use it.")
            .arg(made.number)
            .arg(FromCp1250(gdb.NameOf(made.number)), thesaurus)
            .arg(made.headwords);
    case TFirstLexiconOutcome::NoThesaurus:
        return FirstLexiconText("No thesaurus was found at %1 (Debian package mythes-hu), so lexicon %2 starts empty. Words can be "
                  "imported into it in the lexicon dialog (F7) from a text file of lines: headword TAB definition TAB "
                  "difficulty.")
            .arg(thesaurus)
            .arg(made.number);
    case TFirstLexiconOutcome::Failed:
        break;
    }
    // Failed, and any other outcome value, falls through to this generic text.
    return FirstLexiconText("No lexicon was built from the thesaurus %1. Words can be imported in the lexicon dialog (F7).")
        .arg(thesaurus);
}

} // namespace rindo
