// The look shared by the three grids of the lexicon dialog: black text on white,
// fixed cells on silver, selected cells on a pale grey.
#pragma once

class QTableWidget;
class QWidget;

namespace rindo {

QTableWidget* LexiconGrid(QWidget* parent, const char* name, int columns);

} // namespace rindo
