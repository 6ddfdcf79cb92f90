/*
 * Builds the word search tool window and ties it to three helpers: the result model shown through
 * FillableFilter, the feed that carries the search worker's output to this thread, and the judge
 * that rates each word against the grid. Typing a pattern, toggling an option or the on/off button
 * asks TAutoSearchThread for a search; the feed's started, progressed and finished signals set
 * searching_, the status text and the progress bar. followCursor fills the pattern and entry
 * fields from the grid's word at the cursor and starts judging again only when that word or the
 * grid changed.
 */
#include "editor/wordsearch/WordSearchWindow.h"

#include "base/LetterTables.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/Glyphs.h"
#include "editor/widgets/NamedWidget.h"
#include "editor/widgets/TextRows.h"
#include "editor/wordsearch/WordSearchFeed.h"
#include "editor/wordsearch/WordSearchJudge.h"
#include "editor/wordsearch/WordSearchResults.h"
#include "fill/WordSearchText.h"
#include "model/Rindo.h"
#include "qt/QtText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace rindo {

namespace {

// Makes a flat, auto-raised tool button owned by parent, with the given object name and icon.
QToolButton* Button(QWidget* parent, const char* name, const QIcon& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    return button;
}

// A search that ends sooner shows no progress. The bar would only flicker,
// and a progress bar repaints its window at once on every change, which
// would hold up the typing that starts a search with every letter.
constexpr int ProgressDelayMs = 300;

} // namespace

WordSearchWindow::WordSearchWindow(EditorState& state, TGDB& gdb)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), st_(state), gdb_(gdb),
      results_(std::make_unique<WordSearchResults>()), filter_(std::make_unique<FillableFilter>(*results_)),
      feed_(std::make_unique<WordSearchFeed>(*results_))
{
    setObjectName("FAutoSearch");
    createControls();
    connectControls();
    // The worker is made last, once the feed it reports to exists and the feed's signals are
    // connected to this window.
    thread_ = std::make_unique<TAutoSearchThread>(gdb_, *feed_);
}

WordSearchWindow::~WordSearchWindow() = default;

void WordSearchWindow::createControls()
{
    QStyle* s = style();
    patternLabel = Named<QLabel>(this, "Label1");
    patternEdit = Named<QLineEdit>(this, "EditKeres");
    onOffButton = Button(this, "SBOnOff", s->standardIcon(QStyle::SP_MediaPlay));
    // The on/off button starts checked, so the pattern's changes start searches from the first one
    // on.
    onOffButton->setCheckable(true);
    onOffButton->setChecked(true);
    stopButton = Button(this, "SBStop", s->standardIcon(QStyle::SP_MediaStop));
    stopButton->setEnabled(false);
    settingsButton = Button(this, "SBBeallit", NamedIcon("settings"));
    auto* top = new QHBoxLayout;
    top->addWidget(patternLabel);
    top->addWidget(patternEdit, 1);
    for (QToolButton* b : {onOffButton, stopButton, settingsButton})
        top->addWidget(b);

    accentExactBox = Named<QCheckBox>(this, "CBEkezethelyes");
    withDefinitionBox = Named<QCheckBox>(this, "CBMeghatarozas");
    wholeHeadwordBox = Named<QCheckBox>(this, "CBTeljesCimszo");
    cicamicaBox = Named<QCheckBox>(this, "CBCicamica");
    budgetSpinBox = Named<QSpinBox>(this, "SECicamica");
    budgetSpinBox->setRange(0, 10);
    auto* options = new QGridLayout;
    options->addWidget(withDefinitionBox, 0, 0);
    options->addWidget(accentExactBox, 0, 1);
    options->addWidget(wholeHeadwordBox, 1, 0);
    auto* cicamica = new QHBoxLayout;
    cicamica->addWidget(cicamicaBox);
    cicamica->addWidget(budgetSpinBox);
    cicamica->addStretch();
    options->addLayout(cicamica, 1, 1);
    fillableBox = Named<QCheckBox>(this, "CBFillable");
    fillableBox->setText(tr("only words that keep the grid fillable"));
    options->addWidget(fillableBox, 2, 0, 1, 2);

    resultList = Named<QListView>(this, "LBTalalat");
    resultList->setModel(filter_.get());
    // The judge is parented to the list, so it is deleted along with the list.
    judge_ = new WordSearchJudge(st_, gdb_, *results_, *filter_, *resultList);
    // Equal rows let the view place 100,000 words without measuring each.
    resultList->setUniformItemSizes(true);
    FitRowsToAccents(*resultList);
    resultList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultList->setMinimumWidth(120);

    headwordEdit = Named<QLineEdit>(this, "ECimszo");
    headwordEdit->setPlaceholderText(tr("Headword"));
    definitionEdit = Named<QPlainTextEdit>(this, "MMeghatarozas");
    definitionEdit->setPlaceholderText(tr("Definition"));
    lexiconEdit = Named<QLineEdit>(this, "ELexikon");
    lexiconEdit->setReadOnly(true);
    lexiconEdit->setPlaceholderText(tr("Lexicon"));
    difficultyCombo = Named<QComboBox>(this, "CBNehezseg");
    for (int d = 0; d <= 9; ++d)
        difficultyCombo->addItem(QString::number(d));
    // Index 10, the "-" entry, is the default here and in followCursor, and difficulty() falls
    // back to 10 too.
    difficultyCombo->addItem(QStringLiteral("-"));
    difficultyCombo->setCurrentIndex(10);
    addButton = Button(this, "SBCimszoFelvisz", s->standardIcon(QStyle::SP_FileDialogNewFolder));
    modifyButton = Button(this, "SBCimszoModosit", s->standardIcon(QStyle::SP_BrowserReload));
    okButton = Button(this, "SBOk", s->standardIcon(QStyle::SP_DialogOkButton));
    addButton->setEnabled(false);
    modifyButton->setEnabled(false);
    auto* entry = new QVBoxLayout;
    entry->addWidget(headwordEdit);
    entry->addWidget(definitionEdit, 1);
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(lexiconEdit, 1);
    entryRow->addWidget(difficultyCombo);
    entry->addLayout(entryRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QToolButton* b : {addButton, modifyButton, okButton})
        buttons->addWidget(b);
    entry->addLayout(buttons);
    auto* middle = new QHBoxLayout;
    middle->addWidget(resultList, 1);
    middle->addLayout(entry, 1);

    statusLabel = Named<QLabel>(this, "LUzenet");
    progressBar = Named<QProgressBar>(this, "Gauge1");
    progressBar->setRange(0, 100);
    progressBar->setTextVisible(false);
    progressBar->setMaximumHeight(10);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addLayout(middle, 1);
    layout->addWidget(statusLabel);
    layout->addWidget(progressBar);
    resize(420, 300);
}

void WordSearchWindow::connectControls()
{
    // textChanged also fires when followCursor sets the pattern, while textEdited fires only on
    // the user's typing, which alone stops the judging.
    connect(patternEdit, &QLineEdit::textChanged, this, &WordSearchWindow::onPatternChanged);
    connect(patternEdit, &QLineEdit::returnPressed, this, &WordSearchWindow::searchNow);
    // A pattern typed by hand is no word of the grid.
    connect(patternEdit, &QLineEdit::textEdited, this, &WordSearchWindow::stopJudging);
    connect(fillableBox, &QCheckBox::toggled, filter_.get(), &FillableFilter::setOnlyFillable);
    for (QCheckBox* box : {accentExactBox, withDefinitionBox, wholeHeadwordBox, cicamicaBox})
        connect(box, &QCheckBox::toggled, this, &WordSearchWindow::onOptionChanged);
    // The budget counts only with the cicamica box checked, so it starts no search otherwise.
    connect(budgetSpinBox, &QSpinBox::valueChanged, this, [this] {
        if (onOffButton->isChecked() && cicamicaBox->isChecked())
            requestSearch();
    });
    connect(onOffButton, &QToolButton::toggled, this, [this](bool down) {
        if (down)
            requestSearch();
        else
            stopSearch();
    });
    connect(stopButton, &QToolButton::clicked, this, &WordSearchWindow::stopSearch);
    connect(settingsButton, &QToolButton::clicked, this, &WordSearchWindow::openSettings);
    connect(resultList, &QListView::clicked, this, &WordSearchWindow::selectResult);
    // The arrow keys choose a result as a click does.
    connect(resultList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Only while the list has focus, so current-row changes made while focus is
                // elsewhere load no entry.
                if (resultList->hasFocus())
                    selectResult(current);
            });
    connect(resultList, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        selectResult(index);
        // A double click chooses the result and writes it into the grid at once.
        placeWord();
    });
    connect(headwordEdit, &QLineEdit::textChanged, this, &WordSearchWindow::updateEntryButtons);
    connect(definitionEdit, &QPlainTextEdit::textChanged, this, &WordSearchWindow::updateEntryButtons);
    connect(difficultyCombo, &QComboBox::currentIndexChanged, this, &WordSearchWindow::updateEntryButtons);
    connect(addButton, &QToolButton::clicked, this, &WordSearchWindow::addEntry);
    connect(modifyButton, &QToolButton::clicked, this, &WordSearchWindow::modifyEntry);
    connect(okButton, &QToolButton::clicked, this, &WordSearchWindow::placeWord);
    connect(feed_.get(), &WordSearchFeed::started, this, &WordSearchWindow::onSearchStarted);
    connect(feed_.get(), &WordSearchFeed::progressed, this, &WordSearchWindow::onSearchProgressed);
    connect(feed_.get(), &WordSearchFeed::finished, this, &WordSearchWindow::onSearchFinished);
}

void WordSearchWindow::applyCaptions(const std::vector<std::string>& captions)
{
    // Caption 83 is the title, 84 to 88 the label and box texts, and 89 to 94 the tooltips in the
    // order of hinted.
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(83));
    patternLabel->setText(text(84));
    withDefinitionBox->setText(text(85));
    accentExactBox->setText(text(86));
    cicamicaBox->setText(text(87));
    wholeHeadwordBox->setText(text(88));
    QWidget* const hinted[] = {settingsButton, onOffButton, stopButton, modifyButton, addButton, okButton};
    for (int i = 0; i < 6; ++i)
        hinted[i]->setToolTip(text(89 + i));
}

void WordSearchWindow::requestSearch()
{
    // The pattern goes to the worker in code page 1250, upper-cased.
    const std::string pattern = ToUpperLetters(ToCp1250(patternEdit->text()));
    thread_->SetOptions({accentExactBox->isChecked(), withDefinitionBox->isChecked(), wholeHeadwordBox->isChecked(),
                         cicamicaBox->isChecked(), budgetSpinBox->value()});
    // With a non-empty pattern, whatever the running search still sends is dropped until the
    // worker reports the next start; an empty pattern drops nothing.
    if (!pattern.empty())
        feed_->dropUntilNextStart();
    thread_->RequestSearch(pattern);
}

bool WordSearchWindow::searchSettled() const
{
    // Settled when no started search awaits its finish, the worker is idle and every posted
    // delivery has run.
    return !searching_ && thread_->Idle() && feed_->delivered();
}

void WordSearchWindow::searchNow()
{
    requestSearch();
}

void WordSearchWindow::clearPattern()
{
    patternEdit->clear();
}

void WordSearchWindow::stopSearch()
{
    thread_->AutomataSearchStop();
}

void WordSearchWindow::stopJudging()
{
    judge_->stop();
    // With the key cleared, the next followCursor judges again even the same word.
    judgedKey_.clear();
}

void WordSearchWindow::setFillOptions(std::function<TFillOptions()> options)
{
    judge_->setFillOptions(std::move(options));
}

void WordSearchWindow::onPatternChanged()
{
    if (!onOffButton->isChecked())
        return;
    requestSearch();
    // Results of the old pattern are no longer chosen, so modifying is off.
    modifyButton->setEnabled(false);
}

void WordSearchWindow::onOptionChanged()
{
    if (onOffButton->isChecked())
        requestSearch();
}

void WordSearchWindow::onSearchStarted(const QString& status)
{
    searching_ = true;
    // A new search voids the chosen result until one of its own is chosen.
    selectedLexicon_ = -1;
    stopButton->setEnabled(true);
    statusLabel->setText(status);
    progressBar->setValue(0); // an overtaken search sends no finish
    searchClock_.start();
    updateEntryButtons();
}

void WordSearchWindow::onSearchProgressed(int percent)
{
    // A search younger than ProgressDelayMs shows no progress.
    if (searchClock_.elapsed() >= ProgressDelayMs)
        progressBar->setValue(percent);
}

void WordSearchWindow::onSearchFinished(const QString& status)
{
    searching_ = false;
    statusLabel->setText(status);
    progressBar->setValue(0);
    stopButton->setEnabled(false);
    updateEntryButtons();
}

void WordSearchWindow::followCursor()
{
    const TRindo& r = st_.rindo;
    int x = r.Cursor.x, y = r.Cursor.y;
    // With the cursor off a letter square, every field is cleared, the difficulty goes back to "-"
    // and judging stops.
    if (!r.Inside(x, y) || !r.IsLetter(x, y)) {
        patternEdit->clear();
        headwordEdit->clear();
        definitionEdit->clear();
        lexiconEdit->clear();
        difficultyCombo->setCurrentIndex(10);
        stopJudging();
        return;
    }
    const bool across = r.Direction == 0;
    const std::string pattern = r.WordPattern(r.Direction, x, y, true);
    // Walks back to the word's first square, which holds its definitions.
    while (!(across ? r.StartsAcross(x, y) : r.StartsDown(x, y)))
        (across ? x : y) -= 1;
    const TNBetu& first = *r.Letter(x, y);
    const std::string& stored = across ? first.AcrossDefinition : first.DownDefinition;
    // A new pattern changes the text and so, with the on/off button checked, starts a search; an
    // unchanged one only clears the list's selection.
    if (ToCp1250(patternEdit->text()) != pattern)
        patternEdit->setText(FromCp1250(pattern));
    else
        resultList->clearSelection();
    // Judged again when the word or the grid changed: every edit moves the undo log.
    const std::string key = pattern + '\0' + std::to_string(x) + ',' + std::to_string(y) + ',' +
                            std::to_string(r.Direction) + ',' + std::to_string(r.UndoCount) + ',' +
                            std::to_string(r.RedoCount);
    // The key joins the pattern, a NUL and the start, direction and undo and redo counts: "AB?"
    // starting at 3,5 across with 12 undo and 0 redo steps gives "AB?", NUL, "3,5,0,12,0".
    if (key != judgedKey_) {
        judgedKey_ = key;
        judge_->follow({x, y, r.Direction});
    }
    TStoredDefinition shown;
    // A pattern with '?' or '[' is not yet a whole word, so no stored definition is split; the
    // fields then take the defaults of TStoredDefinition.
    if (pattern.find_first_of("?[") == std::string::npos)
        shown = SplitStoredDefinition(stored, pattern);
    headwordEdit->setText(FromCp1250(shown.headword));
    definitionEdit->setPlainText(FromCp1250(shown.definition));
    lexiconEdit->setText(FromCp1250(shown.lexicon));
    difficultyCombo->setCurrentIndex(shown.difficulty);
}

void WordSearchWindow::updateEntryButtons()
{
    // Both buttons stay off while a search runs; adding needs a headword, modifying a chosen
    // result.
    addButton->setEnabled(!headwordEdit->text().isEmpty() && !searching_);
    modifyButton->setEnabled(!searching_ && resultSelected());
}

bool WordSearchWindow::resultSelected() const
{
    // selectedLexicon_ goes back to -1 when a search starts or an entry is replaced, so a
    // selection in the list alone is not enough.
    return selectedLexicon_ >= 0 && resultList->selectionModel()->hasSelection();
}

int WordSearchWindow::difficulty() const
{
    // With no current item (index -1) this gives 10, as if "-" were chosen.
    return difficultyCombo->currentIndex() < 0 ? 10 : difficultyCombo->currentIndex();
}

void WordSearchWindow::showEvent(QShowEvent* event)
{
    // Checked on every show: the settings button works only when a settings opener is set.
    settingsButton->setEnabled(bool(st_.openLexiconSettings));
    QWidget::showEvent(event);
}

void WordSearchWindow::closeEvent(QCloseEvent* event)
{
    // The main window shows and hides this window; the user cannot close it.
    event->ignore();
}

} // namespace rindo
