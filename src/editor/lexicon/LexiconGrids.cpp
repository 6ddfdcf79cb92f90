#include "editor/lexicon/LexiconGrids.h"
#include "editor/widgets/TextRows.h"

#include <QHeaderView>
#include <QTableWidget>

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
    grid->verticalHeader()->setDefaultSectionSize(TextRowHeight(grid->fontMetrics(), 20));
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

} // namespace rindo
