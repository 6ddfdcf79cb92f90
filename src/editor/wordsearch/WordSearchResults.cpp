/*
 * A list model over rows kept sorted by TextSortKey, each row an item whose word is its text up to
 * the first space, plus a map of verdicts by word. addBatch sorts a batch, appends it and, when
 * needed, merges it into place under one layout change that carries the persistent indexes along.
 * Verdicts are looked up with a view of the row's word, and any change of them repaints the whole
 * list.
 */
#include "editor/wordsearch/WordSearchResults.h"

#include "lexicon/ResultItem.h"
#include "lexicon/TextCompare.h"
#include "qt/QtText.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace rindo {

int WordSearchResults::rowCount(const QModelIndex& parent) const
{
    // A flat list: no index has child rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant WordSearchResults::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    // The display text needs no verdict; every other role gives nothing until the word is judged.
    if (role == Qt::DisplayRole)
        return FromCp1250(word(index.row()));
    const std::optional<TWordVerdict> judged = verdict(index.row());
    if (!judged)
        return {};
    const bool doomed = *judged == TWordVerdict::Doomed;
    switch (role) {
    case Qt::ForegroundRole:
        // Doomed words are grey and struck through, a fillable one gets only a tooltip, and any
        // other verdict changes nothing.
        return doomed ? QVariant(QColor(Qt::gray)) : QVariant();
    case Qt::FontRole: {
        if (!doomed)
            return {};
        QFont font;
        font.setStrikeOut(true);
        return font;
    }
    case Qt::ToolTipRole:
        return doomed ? tr("With this word some word of the grid can no longer be filled")
               : *judged == TWordVerdict::Fillable ? tr("The whole grid can be filled with this word")
                                                    : QVariant();
    default:
        return {};
    }
}

std::string_view WordSearchResults::wordOf(int row) const
{
    const std::string_view item = rows_[size_t(row)].item;
    // An item without a space is all word: find gives npos and substr keeps everything.
    return item.substr(0, item.find(' '));
}

std::string WordSearchResults::word(int row) const
{
    return std::string(wordOf(row));
}

void WordSearchResults::addVerdicts(const std::vector<std::pair<std::string, TWordVerdict>>& verdicts)
{
    for (const auto& [word, verdict] : verdicts)
        verdicts_[word] = verdict;
    // A verdict may belong to any row with that word, so the whole range is reported changed.
    if (!rows_.empty())
        emit dataChanged(index(0), index(int(rows_.size()) - 1));
}

void WordSearchResults::clearVerdicts()
{
    if (verdicts_.empty())
        return;
    verdicts_.clear();
    if (!rows_.empty())
        emit dataChanged(index(0), index(int(rows_.size()) - 1));
}

std::optional<TWordVerdict> WordSearchResults::verdict(int row) const
{
    const auto found = verdicts_.find(wordOf(row));
    return found == verdicts_.end() ? std::nullopt : std::optional(found->second);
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
    // When the batch's smallest key is not below the last row's, appending already keeps the order
    // and no merge is needed.
    const bool inOrder = old == 0 || !(batch.front() < rows_.back());
    beginInsertRows({}, int(old), int(old + batch.size() - 1));
    rows_.insert(rows_.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    endInsertRows();
    if (inOrder)
        return;
    // The new rows go to their places: one layout change for the whole batch,
    // with the selection and current row carried along.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The items under persistent indexes, such as the selection and current row, are noted before
    // the merge and found again after it.
    const QModelIndexList persistent = persistentIndexList();
    std::vector<std::string> kept;
    for (const QModelIndex& index : persistent)
        kept.push_back(rows_[size_t(index.row())].item);
    // Both halves are sorted, so the merge sorts the whole; it is stable, so among equal keys the
    // older rows stay first.
    std::inplace_merge(rows_.begin(), rows_.begin() + ptrdiff_t(old), rows_.end());
    QModelIndexList moved;
    for (const std::string& item : kept) {
        const TRow probe{TextSortKey(item), {}};
        // lower_bound gives the first row with an equal key; the scan goes on to the item itself
        // among rows of equal key.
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
    // Counts down, so erasing a row leaves the rows still to check where they were.
    for (size_t row = rows_.size(); row-- > 0;)
        if (ResultEntryKey(rows_[row].item) == key) {
            beginRemoveRows({}, int(row), int(row));
            rows_.erase(rows_.begin() + ptrdiff_t(row));
            endRemoveRows();
        }
}

} // namespace rindo
