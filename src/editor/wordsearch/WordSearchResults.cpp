#include "editor/wordsearch/WordSearchResults.h"

#include "lexicon/ResultItem.h"
#include "lexicon/TextCompare.h"
#include "qt/QtText.h"

#include <algorithm>

namespace rindo {

int WordSearchResults::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant WordSearchResults::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const std::string& item = rows_[size_t(index.row())].item;
    return FromCp1250(item.substr(0, item.find(' ')));
}

std::vector<std::string> WordSearchResults::items() const
{
    std::vector<std::string> items;
    for (const TRow& row : rows_)
        items.push_back(row.item);
    return items;
}

void WordSearchResults::clear()
{
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void WordSearchResults::addBatch(std::vector<std::string> items)
{
    if (items.empty())
        return;
    std::vector<TRow> batch;
    batch.reserve(items.size());
    for (std::string& item : items)
        batch.push_back({TextSortKey(item), std::move(item)});
    std::sort(batch.begin(), batch.end());
    const size_t old = rows_.size();
    const bool inOrder = old == 0 || !(batch.front() < rows_.back());
    beginInsertRows({}, int(old), int(old + batch.size() - 1));
    rows_.insert(rows_.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    endInsertRows();
    if (inOrder)
        return;
    // The new rows go to their places: one layout change for the whole batch,
    // with the selection and current row carried along.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    std::vector<std::string> kept;
    for (const QModelIndex& index : persistent)
        kept.push_back(rows_[size_t(index.row())].item);
    std::inplace_merge(rows_.begin(), rows_.begin() + ptrdiff_t(old), rows_.end());
    QModelIndexList moved;
    for (const std::string& item : kept) {
        const TRow probe{TextSortKey(item), {}};
        auto at = std::lower_bound(rows_.begin(), rows_.end(), probe);
        while (at->item != item)
            ++at;
        moved.append(index(int(at - rows_.begin())));
    }
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void WordSearchResults::removeEntry(std::string_view key)
{
    for (size_t row = rows_.size(); row-- > 0;)
        if (ResultEntryKey(rows_[row].item) == key) {
            beginRemoveRows({}, int(row), int(row));
            rows_.erase(rows_.begin() + ptrdiff_t(row));
            endRemoveRows();
        }
}

} // namespace rindo
