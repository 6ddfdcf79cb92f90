// The definitions table as Qt's views see it: column 0 the word of each key
// row on silver, read only; column 1 the parts of the definitions, editable.
#pragma once

#include "model/DefinitionTable.h"

#include <QAbstractTableModel>

#include <functional>

namespace rindo {

class DefinitionsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Told of a typed character the code page lacks; the cell keeps its text.
    std::function<void(char32_t)> refused;

    void reset(TDefinitionTable rows);
    const TDefinitionTable& rows() const { return rows_; }
    // The part in row becomes the printed definition of its word.
    void makePrinted(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TDefinitionTable rows_;
};

} // namespace rindo
