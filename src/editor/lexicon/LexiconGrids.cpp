/*
 * Builds the table widgets of the lexicon dialog with one shared look, and sizes a filled grid to
 * its contents. LexiconGrid returns a table with no rows, the given column count and object name,
 * a fixed palette, a silver header style, rows sized from the grid's font and the last column
 * stretched. FitWidthToColumns measures headings and cells, so it is called after the cells are
 * filled and again whenever their text changes.
 */
#include "editor/lexicon/LexiconGrids.h"
#include "editor/widgets/TextRows.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace rindo {

QTableWidget* LexiconGrid(QWidget* parent, const char* name, int columns)
{
    auto* grid = new QTableWidget(0, columns, parent);
    grid->setObjectName(name);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    grid->setPalette(palette);
    grid->setStyleSheet("QHeaderView::section { background-color: silver; color: black; padding: 2px; }");
    // The row height is derived from the grid's own font metrics by TextRowHeight, not from the
    // style.
    grid->verticalHeader()->setDefaultSectionSize(TextRowHeight(grid->fontMetrics(), 20));
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void FitWidthToColumns(QTableWidget& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    const QAbstractItemView& view = grid; // where the cells' size hint is public
    header.ensurePolished(); // the style sheet's padding counts
    // Fixed parts of the width: the frame on both sides, a vertical scroll bar and, when shown,
    // the row header.
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width() +
                (grid.verticalHeader()->isHidden() ? 0 : grid.verticalHeader()->sizeHint().width());
    for (int column = 0; column < grid.columnCount(); ++column) {
        // Each column gets the larger of its heading's and its widest cell's hint; for example, a
        // heading of 60 pixels over cells of 40 gives 60.
        const int fit = std::max(header.sectionSizeHint(column), view.sizeHintForColumn(column));
        grid.setColumnWidth(column, fit);
        width += fit;
    }
    // The horizontal bar is turned off because the fixed width already holds every column.
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setFixedWidth(width);
}

} // namespace rindo
