#include "editor/TextRows.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace rindo {

int TextRowHeight(const QFontMetrics& metrics, int designed)
{
    const QRect accents = metrics.tightBoundingRect(QStringLiteral("ÁÉÍÓŐÚŰ"));
    const int ink = std::max(metrics.height(), metrics.descent() - accents.top());
    // A pixel of room above and below, and the grid line.
    return std::max(designed, ink + 3);
}

} // namespace rindo
