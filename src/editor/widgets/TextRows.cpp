/*
 * Installs a delegate whose size hint keeps the style's row size but raises its height to
 * TextRowHeight for the view's font metrics, so every row of the view gets room for accented
 * capitals.
 */
#include "editor/widgets/TextRows.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QString>
#include <QStyledItemDelegate>

#include <algorithm>

namespace rindo {

namespace {

class TextRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TextRowHeight(option.fontMetrics, size.height()));
        return size;
    }
};

} // namespace

int TextRowHeight(const QFontMetrics& metrics, int designed)
{
    // The box's top is negative above the baseline, so descent minus top spans from the highest
    // accent down to the lowest descender; the larger of that and the font's height is taken.
    const QRect accents = metrics.tightBoundingRect(QStringLiteral("ÁÉÍÓŐÚŰ"));
    const int ink = std::max(metrics.height(), metrics.descent() - accents.top());
    // A pixel of room above and below, and a grid line.
    return std::max(designed, ink + 3);
}

void FitRowsToAccents(QAbstractItemView& view)
{
    view.setItemDelegate(new TextRowDelegate(&view));
}

} // namespace rindo
