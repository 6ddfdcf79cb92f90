// Table and list rows tall enough for a line of Hungarian text: in many fonts
// the accents on capitals (Á, Ő, Ű …) reach above the font's ascent, and a row
// cut to the line height would clip them.
#pragma once

class QAbstractItemView;
class QFontMetrics;

namespace rindo {

// The designed row height, or more when the font's text needs it.
int TextRowHeight(const QFontMetrics& metrics, int designed);

// Gives the items of a list its rows of that height.
void FitRowsToAccents(QAbstractItemView& view);

} // namespace rindo
