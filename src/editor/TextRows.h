// Table rows tall enough for a line of Hungarian text: in many fonts the
// accents on capitals (Á, Ő, Ű …) reach above the font's ascent, and a row cut
// to the line height would clip them.
#pragma once

class QFontMetrics;

namespace rindo {

// The designed row height, or more when the font's text needs it.
int TextRowHeight(const QFontMetrics& metrics, int designed);

} // namespace rindo
