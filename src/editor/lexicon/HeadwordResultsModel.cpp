/*
 * Presents headword search results as a flat list of whole result items, each shown only up to its
 * first space. Both setItems and removeEntry reset the whole model, so attached views refetch
 * every row.
 */
#include "editor/lexicon/HeadwordResultsModel.h"

#include "lexicon/ResultItem.h"
#include "qt/QtText.h"

#include <algorithm>

namespace rindo {

int HeadwordResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant HeadwordResultsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const std::string& text = items_[size_t(index.row())];
    // When there is no space, find returns npos and the whole item is shown; an item "abc def"
    // shows "abc".
    return FromCp1250(text.substr(0, text.find(' ')));
}

void HeadwordResultsModel::setItems(std::vector<std::string> items)
{
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

void HeadwordResultsModel::removeEntry(const std::string& item)
{
    const std::string key(ResultEntryKey(item));
    beginResetModel();
    // Every row with the same entry key is removed, not only the row equal to item.
    std::erase_if(items_, [&key](const std::string& other) { return ResultEntryKey(other) == key; });
    endResetModel();
}

} // namespace rindo
