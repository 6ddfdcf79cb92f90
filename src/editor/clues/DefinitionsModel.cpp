/*
 * Holds the definition rows as a flat Qt table model: column 0 shows each key row's word, column 1
 * each row's text, both converted from code page 1250 for display. The rows are replaced wholesale
 * by reset, changed one cell at a time by setData, and changed by makePrinted. The dialog reads
 * them back through rows().
 */
#include "editor/clues/DefinitionsModel.h"

#include "qt/QtText.h"

#include <QBrush>
#include <QColor>

namespace rindo {

void DefinitionsModel::reset(TDefinitionTable rows)
{
    // The reset brackets tell attached views to drop their indexes before the rows are swapped.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void DefinitionsModel::makePrinted(int row)
{
    MakePrintedDefinition(rows_, size_t(row));
    // Both rows lie in the block above, at most this far up.
    emit dataChanged(index(0, 1), index(row, 1));
}

// A valid parent would mean a child of a cell, and a flat table has none.
int DefinitionsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int DefinitionsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant DefinitionsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TDefinitionRow& row = rows_[size_t(index.row())];
    const bool key = index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (key)
            return row.Key ? FromCp1250(row.Key->Word) : QString();
        return FromCp1250(row.Text);
    case Qt::BackgroundRole:
        return key ? QVariant(QBrush(QColor(192, 192, 192))) : QVariant();
    case Qt::ForegroundRole:
        return key ? QVariant(QBrush(Qt::black)) : QVariant();
    default:
        return {};
    }
}

bool DefinitionsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // The first character code page 1250 lacks goes to refused; returning false keeps the row's
    // old text.
    if (const std::optional<char32_t> lacking = FirstNonCp1250(text)) {
        if (refused)
            refused(*lacking);
        return false;
    }
    rows_[size_t(index.row())].Text = ToCp1250(text);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags DefinitionsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the text column is editable, so double clicks on key cells reach makePrinted.
    return index.column() == 1 ? flags | Qt::ItemIsEditable : flags;
}

} // namespace rindo
