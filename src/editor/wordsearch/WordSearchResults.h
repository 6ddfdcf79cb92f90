// The result list of the word search window: result items (code page 1250)
// kept in the program's case-insensitive order and shown as their word alone.
// Results arrive in batches; a batch is appended and merged into place, so a
// list of 100,000 words costs a handful of model updates, not one per word.
#pragma once

#include <QAbstractListModel>

#include <string>
#include <string_view>
#include <vector>

namespace rindo {

class WordSearchResults : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void clear();
    void addBatch(std::vector<std::string> items);
    // Removes every item of the entry that key (ResultEntryKey) names.
    void removeEntry(std::string_view key);
    const std::string& item(int row) const { return rows_[size_t(row)].item; }
    std::vector<std::string> items() const;

private:
    struct TRow {
        std::string key; // TextSortKey of the item
        std::string item;
        bool operator<(const TRow& other) const { return key < other.key; }
    };
    std::vector<TRow> rows_;
};

} // namespace rindo
