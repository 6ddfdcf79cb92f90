/*
 * A flat list model of result strings kept in CompareText order. Each row shows the text before
 * the first space, converted from CP1250. addBatch sorts each batch and appends it; only when the
 * batch does not simply extend the order is it merged into place, with the persistent indexes
 * carried along. removeEntry drops every row whose ResultEntryKey matches.
 */
#include "editor/WordSearchResults.h"

#include "lexicon/ResultItem.h"
#include "lexicon/TextCompare.h"
#include "qt/QtText.h"

#include <algorithm>

namespace rindo {

namespace {

bool Before(const std::string& a, const std::string& b)
{
    return CompareText(a, b) < 0;
}

} // namespace

int WordSearchResults::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows, so the model stays a flat list.
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant WordSearchResults::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(items_.size()))
        return {};
    const std::string& item = items_[size_t(index.row())];
    // With no space, find gives npos and substr keeps the whole string.
    return FromCp1250(item.substr(0, item.find(' ')));
}

void WordSearchResults::clear()
{
    // An empty list needs no reset, so views are not disturbed for nothing.
    if (items_.empty())
        return;
    beginResetModel();
    items_.clear();
    endResetModel();
}

void WordSearchResults::addBatch(std::vector<std::string> items)
{
    if (items.empty())
        return;
    std::sort(items.begin(), items.end(), Before);
    const size_t old = items_.size();
    // Plain appending keeps the order when the batch's smallest item is not before the current
    // last one. Example: if the list ends with "KAR", a batch starting with "KAR" or later is just
    // appended.
    const bool inOrder = old == 0 || !Before(items.front(), items_.back());
    beginInsertRows({}, int(old), int(old + items.size() - 1));
    items_.insert(items_.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    endInsertRows();
    if (inOrder)
        return;
    // The new rows go to their places: one layout change for the whole batch,
    // with the selection and current row carried along.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are remembered by their text before the merge. After it, lower_bound
    // finds the first equal-ranking row and find picks the exact string from there.
    const QModelIndexList persistent = persistentIndexList();
    std::vector<std::string> kept;
    for (const QModelIndex& index : persistent)
        kept.push_back(items_[size_t(index.row())]);
    // Both halves are already sorted, and inplace_merge is stable, so earlier rows stay ahead of
    // equal new ones.
    std::inplace_merge(items_.begin(), items_.begin() + ptrdiff_t(old), items_.end(), Before);
    QModelIndexList moved;
    for (const std::string& item : kept) {
        const auto at = std::lower_bound(items_.begin(), items_.end(), item, Before);
        const auto same = std::find(at, items_.end(), item);
        moved.append(index(int(same - items_.begin())));
    }
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void WordSearchResults::removeEntry(std::string_view key)
{
    // Rows are walked from the end, so erasing one does not shift the rows still to be checked.
    for (size_t row = items_.size(); row-- > 0;)
        if (ResultEntryKey(items_[row]) == key) {
            beginRemoveRows({}, int(row), int(row));
            items_.erase(items_.begin() + ptrdiff_t(row));
            endRemoveRows();
        }
}

} // namespace rindo
