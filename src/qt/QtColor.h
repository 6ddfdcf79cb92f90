// Puzzle colours (red in the low byte) as Qt colours and back.
#pragma once

#include "render/Canvas.h"

#include <QColor>

namespace rindo {

inline QColor QtColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor ColorOf(const QColor& c) { return RGBColor(c.red(), c.green(), c.blue()); }

} // namespace rindo
