// The results of a headword search as a list model: each row keeps its whole
// result item and shows only the word.
#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace rindo {

class HeadwordResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setItems(std::vector<std::string> items);
    const std::string& item(int row) const { return items_[size_t(row)]; }
    // Removes every row of the entry that item belongs to.
    void removeEntry(const std::string& item);

private:
    std::vector<std::string> items_;
};

} // namespace rindo
