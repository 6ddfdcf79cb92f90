/*
 * Builds the modal definitions window around a two-column table view over DefinitionsModel. Each
 * show the program asks for refills the model from the puzzle and puts the current cell on the
 * cursor's word. Edits stay in the model until OK, where writeBack commits the cell being typed
 * and applies the whole table to the puzzle; Cancel rejects without touching the puzzle. A
 * character the code page lacks is reported through the model's refused callback.
 */
#include "editor/clues/DefinitionsDialog.h"

#include "editor/clues/DefinitionsModel.h"
#include "editor/clues/StorableText.h"
#include "editor/state/EditorState.h"
#include "editor/widgets/TextRows.h"
#include "model/Rindo.h"
#include "qt/QtText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace rindo {

DefinitionsDialog::DefinitionsDialog(EditorState& state)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      st_(state)
{
    setObjectName("FMeghatarozasok");
    setModal(true);
    model = new DefinitionsModel;
    // Parenting the model to the dialog ties its lifetime to the window's.
    model->setParent(this);
    model->refused = [this](char32_t lacking) { TellNotStorable(st_.dialogs, this, lacking); };

    table = new QTableView(this);
    table->setObjectName("SGMeghatarozasok");
    table->setModel(model);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setColumnWidth(0, 100);
    table->setColumnWidth(1, 500);
    // Rows of 16 pixels, or more when the interface font needs it.
    QHeaderView* rows = table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum is lowered first, so the header's own minimum section size cannot keep rows
    // taller than the computed height.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(TextRowHeight(table->fontMetrics(), 16));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing start editing the current cell, which rebuild places in the text
    // column.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // The two fixed column widths plus both frame edges and 20 pixels more.
    table->setMinimumSize(100 + 500 + 2 * table->frameWidth() + 20, 400);
    // A double click beside an alternative makes it the printed definition.
    connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // Column 0 is not editable, so a double click there reaches this handler; in column 1 the
        // same double click opens the editor instead.
        if (index.column() == 0)
            model->makePrinted(index.row());
    });

    hintLabel = new QLabel(this);
    hintLabel->setObjectName("Label1");
    okButton = new QPushButton(this);
    okButton->setObjectName("BOK");
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName("BCancel");
    // Without auto-default neither button becomes the default, so Enter ends cell editing rather
    // than closing the window.
    for (QPushButton* button : {okButton, cancelButton})
        button->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &DefinitionsDialog::writeBack);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hintLabel, 1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(buttons);
}

void DefinitionsDialog::applyCaptions(const std::vector<std::string>& captions)
{
    // Each number indexes the shared captions list through CaptionText.
    auto text = [&captions](int n) { return CaptionText(captions, n); };
    setWindowTitle(text(241));
    hintLabel->setText(text(242));
    cancelButton->setText(text(243));
    okButton->setText(text(244));
}

void DefinitionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window; only a
    // show asked for by the program rebuilds, so such a restore keeps unsaved edits.
    if (!event->spontaneous())
        rebuild();
}

void DefinitionsDialog::rebuild()
{
    const TRindo& rindo = st_.rindo;
    model->reset(BuildDefinitionTable(rindo));
    // Column 1 holds the text, so the current cell is the one typing edits; PositionAtTop brings
    // that row to the top of the view.
    const QModelIndex current = model->index(int(CursorDefinitionRow(rindo, model->rows())), 1);
    table->setCurrentIndex(current);
    table->scrollTo(current, QAbstractItemView::PositionAtTop);
    // With focus on the table, the first key press begins editing.
    table->setFocus();
}

void DefinitionsDialog::writeBack()
{
    // Leaving the cell being typed in hands its text to the model.
    table->setCurrentIndex(QModelIndex());
    // The puzzle changes only here: Cancel and Esc go through reject and leave it as it was.
    ApplyDefinitionTable(st_.rindo, model->rows());
    accept();
}

} // namespace rindo
