/*
 * Runs the automatic fill from a modal dialog. The controls gather a TFillOptions, start hands it
 * to a worker thread with a fresh random seed, and a one-second timer copies the worker's progress
 * counters into four gauges. The worker's callback posts finishRun into the dialog's own event
 * loop, while a stop waits for the worker and calls finishRun directly; the running_ flag makes
 * whichever comes second return at once. finishRun writes the best fill into the puzzle, reports
 * the outcome and closes the dialog. The puzzle's drawing is switched off for the length of a run
 * and back on before the result is written.
 */
#include "editor/fill/FillDialog.h"

#include "base/LanguageTexts.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Dialogs.h"
#include "editor/widgets/NamedWidget.h"
#include "fill/FillResult.h"
#include "lexicon/GDB.h"
#include "model/Rindo.h"
#include "qt/QtText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

namespace rindo {

namespace {

QProgressBar* Gauge(QWidget* parent, const char* name)
{
    // Every gauge shows a percentage, 0 to 100, and starts empty.
    auto* gauge = Named<QProgressBar>(parent, name);
    gauge->setRange(0, 100);
    gauge->setValue(0);
    return gauge;
}

// The strategy chosen last, in the settings store.
const char* const StrategyValue = "FillStrategy";

// numerator × 100 ÷ denominator, or nothing to show while the denominator is 0.
void SetPercent(QProgressBar* gauge, int64_t numerator, int64_t denominator)
{
    // With a denominator of 0 the gauge keeps the value it had. Example: 30 of 120 gives 3000 /
    // 120 = 25; the product is taken in 64 bits before the division.
    if (denominator != 0)
        gauge->setValue(int(numerator * 100 / denominator));
}

} // namespace

FillDialog::FillDialog(EditorState& state, TGDB& gdb)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      st_(state), gdb_(gdb)
{
    setObjectName("FAutomata");
    setModal(true);
    createControls();
    // Once a second while the timer runs, showProgress reads the worker's counters.
    gauges_.setInterval(1000);
    connect(&gauges_, &QTimer::timeout, this, &FillDialog::showProgress);
    // The callback may be called from the worker; the queued invocation makes finishRun run later
    // on the dialog's thread, where the widgets may be touched.
    thread_ = std::make_unique<TAutoFillThread>(st_.rindo, gdb_, [this] {
        QMetaObject::invokeMethod(this, &FillDialog::finishRun, Qt::QueuedConnection);
    });
}

FillDialog::~FillDialog()
{
    // A run still going stops with the program; its result is not wanted.
    thread_->RequestStop();
    thread_.reset();
}

void FillDialog::createControls()
{
    accentExactBox = Named<QCheckBox>(this, "CBEkezethelyes");
    withDefinitionBox = Named<QCheckBox>(this, "CBMeghatarozas");
    cicamicaBox = Named<QCheckBox>(this, "CBCicamica");
    wholeHeadwordBox = Named<QCheckBox>(this, "CBCimszo");
    randomStartBox = Named<QCheckBox>(this, "CBRandom");
    sortBox = Named<QCheckBox>(this, "CBRendez");
    randomStartBox->setChecked(true);
    sortBox->setChecked(true);
    // The options are laid out in another order than they were made: the sort box first, the
    // cicamica box last.
    auto* options = new QVBoxLayout;
    for (QCheckBox* box : {sortBox, randomStartBox, withDefinitionBox, wholeHeadwordBox, accentExactBox, cicamicaBox})
        options->addWidget(box);

    auto* order = new QGroupBox(this);
    easyButton = Named<QRadioButton>(order, "RBKonnyu");
    averageButton = Named<QRadioButton>(order, "RBAltag");
    hardButton = Named<QRadioButton>(order, "RBNehez");
    averageButton->setChecked(true);
    auto* orderRows = new QVBoxLayout(order);
    for (QRadioButton* b : {easyButton, averageButton, hardButton})
        orderRows->addWidget(b);

    shortestLabel = Named<QLabel>(this, "LSzoHosszLimit");
    shortestSpinBox = Named<QSpinBox>(this, "SESzoHosszLimit");
    shortestSpinBox->setRange(MinShortestSlot, MaxShortestSlot);
    shortestSpinBox->setValue(MinShortestSlot);
    shortestSpinBox->findChild<QLineEdit*>()->setReadOnly(true); // arrows only
    auto* shortest = new QHBoxLayout;
    shortest->addWidget(shortestLabel);
    shortest->addWidget(shortestSpinBox);
    shortest->addStretch();

    strategyLabel = Named<QLabel>(this, "LStrategy");
    strategyLabel->setText(tr("Strategy:"));
    strategyBox = Named<QComboBox>(this, "CBoxStrategy");
    strategyBox->addItem(tr("Classic"));
    strategyBox->addItem(tr("Strong"));
    strategyBox->setToolTip(tr("Classic: word by word through the word indexes. Strong: keeps the candidates of "
                               "every word consistent with its crossings, starts over when stuck."));
    strategyLabel->setBuddy(strategyBox);
    auto* strategy = new QHBoxLayout;
    strategy->addWidget(strategyLabel);
    strategy->addWidget(strategyBox);
    strategy->addStretch();

    scanGauge = Gauge(this, "Gauge1");
    bestGauge = Gauge(this, "GaugeMax");
    depthGauge = Gauge(this, "GaugeAkt");
    checkGauge = Gauge(this, "Gauge3");
    auto* gauges = new QFormLayout;
    gauges->addRow(tr("Words of the current slot examined"), scanGauge);
    gauges->addRow(tr("Deepest fill reached"), bestGauge);
    gauges->addRow(tr("Current depth"), depthGauge);
    gauges->addRow(tr("Latest check of the crossing words"), checkGauge);

    settingsButton = Named<QPushButton>(this, "BSetting");
    startButton = Named<QPushButton>(this, "BAuto");
    exitButton = Named<QPushButton>(this, "BKilep");
    // None of the three buttons takes the auto-default role, so Enter in the dialog doesn't press
    // start or exit.
    for (QPushButton* b : {settingsButton, startButton, exitButton})
        b->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {startButton, exitButton, settingsButton})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(options);
    left->addLayout(shortest);
    left->addLayout(strategy);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(order);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(gauges);

    // Each change of strategy is written to the settings store at once, when there is one;
    // showEvent reads it back.
    connect(strategyBox, &QComboBox::currentIndexChanged, this, [this] {
        if (st_.store)
            st_.store->setValue(StrategyValue, strategyBox->currentIndex());
    });
    connect(startButton, &QPushButton::clicked, this, &FillDialog::start);
    connect(exitButton, &QPushButton::clicked, this, &FillDialog::stopOrClose);
    // Without the callback the button does nothing; setOptionsEnabled also keeps it disabled then.
    connect(settingsButton, &QPushButton::clicked, this, [this] {
        if (st_.openLexiconSettings)
            st_.openLexiconSettings(this);
    });
}

void FillDialog::applyCaptions(const std::vector<std::string>& captions)
{
    // The numbers index the language captions; the exit button is left out, its text being chosen
    // below from running_.
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(69));
    hardButton->setText(text(70));
    averageButton->setText(text(71));
    accentExactBox->setText(text(72));
    withDefinitionBox->setText(text(73));
    startButton->setText(text(74));
    easyButton->setText(text(76));
    shortestLabel->setText(text(77));
    cicamicaBox->setText(text(78));
    wholeHeadwordBox->setText(text(79));
    settingsButton->setText(text(80));
    randomStartBox->setText(text(81));
    sortBox->setText(text(82));
    // The exit button's caption follows the state: "close" while idle.
    exitButton->setText(FromCp1250(LanguageText(running_ ? Text::Stop : Text::Close)));
}

TFillOptions FillDialog::options() const
{
    TFillOptions o;
    o.sortBySaturation = sortBox->isChecked();
    o.randomStart = randomStartBox->isChecked();
    o.withDefinitionOnly = withDefinitionBox->isChecked();
    o.wholeHeadwordsOnly = wholeHeadwordBox->isChecked();
    o.accentExact = accentExactBox->isChecked();
    o.cicamica = cicamicaBox->isChecked();
    // Easy if its button is checked, else Hard if that one is, else Average, which also covers no
    // button checked.
    o.order = easyButton->isChecked() ? TDifficultyOrder::Easy
              : hardButton->isChecked() ? TDifficultyOrder::Hard
                                        : TDifficultyOrder::Average;
    o.shortestSlot = shortestSpinBox->value();
    // The box's index is cast straight to TFillStrategy; index 0 is the Classic item and 1 the
    // Strong one.
    o.strategy = TFillStrategy(strategyBox->currentIndex());
    return o;
}

void FillDialog::setOptionsEnabled(bool enabled)
{
    // The exit button is not in the list, so it stays usable to stop a run.
    for (QWidget* w : std::initializer_list<QWidget*>{accentExactBox, withDefinitionBox, cicamicaBox, wholeHeadwordBox,
                                                      randomStartBox, sortBox, easyButton, averageButton, hardButton,
                                                      shortestSpinBox, strategyBox, startButton})
        w->setEnabled(enabled);
    // The settings button is enabled only when the lexicon settings callback is set.
    settingsButton->setEnabled(enabled && bool(st_.openLexiconSettings));
}

QString FillDialog::findings(const TFillResult& result) const
{
    QStringList lines;
    // Coordinates are stored from 0 and shown from 1: x 4, y 0 reads as column 5, row 1. Direction
    // 0 is across, any other value down.
    if (result.unfillableSlot) {
        const TSlotStart& s = *result.unfillableSlot;
        lines << tr("No word fits the %1 word at column %2, row %3, whatever the other words hold.")
                     .arg(s.direction == 0 ? tr("across") : tr("down"))
                     .arg(s.x + 1)
                     .arg(s.y + 1);
    }
    // unmetMinimumShares is a bit set by lexicon index: 5, with bits 0 and 2, yields lines for
    // lexicons 0 and 2.
    for (int l = 0; l < MaxLexicons; ++l)
        if (result.unmetMinimumShares >> l & 1)
            lines << tr("The fill falls short of the minimum share of the lexicon %1.")
                         .arg(FromCp1250(gdb_.NameOf(l)));
    // An empty string means nothing to add; finishRun then shows the plain message.
    return lines.join('\n');
}

void FillDialog::start()
{
    // A second start while a run goes is ignored.
    if (running_)
        return;
    // The options are read before the controls are disabled.
    const TFillOptions o = options();
    setOptionsEnabled(false);
    exitButton->setText(FromCp1250(LanguageText(Text::Stop)));
    for (QProgressBar* gauge : {scanGauge, bestGauge, depthGauge, checkGauge})
        gauge->setValue(0);
    // Only the worker touches the puzzle now; the grid is not redrawn meanwhile.
    st_.rindo.DrawEnabled = 0;
    running_ = true;
    gauges_.start();
    // Each run gets a new seed from std::random_device, handed to the worker with the options.
    thread_->Start(o, std::random_device{}());
}

void FillDialog::showProgress()
{
    // scanPercent is already a percentage; the two depths are shown as a share of slotCount and
    // the check as checkScanned of checkTotal.
    const TFillProgress& p = thread_->Progress();
    const int slotCount = p.slotCount;
    scanGauge->setValue(p.scanPercent);
    SetPercent(bestGauge, p.bestDepth, slotCount);
    SetPercent(depthGauge, p.currentDepth, slotCount);
    SetPercent(checkGauge, p.checkScanned, p.checkTotal);
}

void FillDialog::stopOrClose()
{
    // Idle: the dialog just closes.
    if (!running_) {
        reject();
        return;
    }
    thread_->RequestStop();
    // Disabled so that a second press can't arrive while the dialog waits for the worker.
    exitButton->setEnabled(false);
    thread_->WaitUntilIdle();
    // Called here directly after the wait; the queued finishRun from the worker's callback comes
    // later and returns at once, since running_ is false by then.
    finishRun();
}

void FillDialog::finishRun()
{
    if (!running_)
        return; // already handled when the stop waited for the worker
    // Cleared first so that any further finishRun call returns at the guard above.
    running_ = false;
    gauges_.stop();
    // One last reading, so the gauges show the final counters.
    showProgress();
    setOptionsEnabled(true);
    const TFillResult result = thread_->Result();
    TRindo& r = st_.rindo;
    // Drawing is on again before the best fill is written and resultWritten asks for a redraw.
    r.DrawEnabled = 1;
    WriteBestFill(r, gdb_, result);
    emit resultWritten();
    st_.dialogs.Beep();
    const TFillMessage message = FillOutcomeMessage(result);
    const QString more = findings(result);
    // No findings: the language file's message as it is. Otherwise the message is converted from
    // Cp1250, the findings follow after a blank line, and the whole is shown as Unicode.
    if (more.isEmpty())
        st_.dialogs.Message(this, LanguageText(message.text), LanguageText(message.caption));
    else
        st_.dialogs.UnicodeMessage(this, FromCp1250(LanguageText(message.text)) + "\n\n" + more,
                                   LanguageText(message.caption));
    // The dialog closes after every run, whether it was stopped or finished.
    reject();
    emit closedAfterRun();
    // The exit button is made ready for the next showing: its caption goes back to close, and it
    // is enabled again after stopOrClose disabled it.
    exitButton->setText(FromCp1250(LanguageText(Text::Close)));
    exitButton->setEnabled(true);
}

void FillDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through stopOrClose instead of QDialog's own handling, so during a run it stops
    // the worker and writes the result before the dialog closes.
    if (event->key() == Qt::Key_Escape)
        stopOrClose();
    else
        QDialog::keyPressEvent(event);
}

void FillDialog::showEvent(QShowEvent* event)
{
    // The stored strategy is restored only while idle and is clamped to the two items: a stored 7
    // becomes 1, a negative value 0. Setting the index fires currentIndexChanged, which writes the
    // value back to the store.
    if (st_.store && !running_)
        strategyBox->setCurrentIndex(std::clamp(st_.store->value(StrategyValue, 0).toInt(), 0, 1));
    setOptionsEnabled(!running_); // the lexicon dialog may have come after this window
    QDialog::showEvent(event);
}

void FillDialog::closeEvent(QCloseEvent* event)
{
    if (running_) {
        stopOrClose(); // writes the result, then closes
        // Ignored because finishRun has already closed the dialog with reject.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace rindo
