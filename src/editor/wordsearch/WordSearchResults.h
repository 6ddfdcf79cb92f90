// The result list of the word search window: result items (code page 1250)
// kept in the program's case-insensitive order and shown as their word alone.
// Results arrive in batches; a batch is appended and merged into place, so a
// list of 100,000 words costs a handful of model updates, not one per word.
// A word may carry a verdict on whether the grid stays fillable with it: a
// doomed word is shown struck through and grey.
#pragma once

#include "fill/StrongFill.h"

#include <QAbstractListModel>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
    // The word of a row, as the list shows it (code page 1250).
    std::string word(int row) const;

    // Verdicts by word; they stay until cleared, whatever rows come and go.
    void addVerdicts(const std::vector<std::pair<std::string, TWordVerdict>>& verdicts);
    void clearVerdicts();
    std::optional<TWordVerdict> verdict(int row) const;

private:
    struct TRow {
        std::string key; // TextSortKey of the item
        std::string item;
        bool operator<(const TRow& other) const { return key < other.key; }
    };
    // Looked up by the word within an item, without a copy.
    struct TWordHash {
        using is_transparent = void;
        size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
    };
    std::string_view wordOf(int row) const;

    std::vector<TRow> rows_;
    std::unordered_map<std::string, TWordVerdict, TWordHash, std::equal_to<>> verdicts_;
};

} // namespace rindo
