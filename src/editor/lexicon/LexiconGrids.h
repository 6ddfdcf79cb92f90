// The look shared by the three grids of the lexicon dialog: black text on white,
// fixed cells on silver, selected cells on a pale grey.
#pragma once

class QTableWidget;
class QWidget;

namespace rindo {

QTableWidget* LexiconGrid(QWidget* parent, const char* name, int columns);
// Every column as wide as its heading and its cells, and the grid just wide
// enough for its columns and a vertical scroll bar: nothing cut, nothing to
// scroll sideways.
void FitWidthToColumns(QTableWidget& grid);

} // namespace rindo
