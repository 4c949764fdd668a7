// The multi-select lookup's grid: a fixed set of columns bound to fields by name at each opening
// (column 0 the row's tick, 1 to 9 the data, 10 the hidden active/inactive flag). Ticks are
// cached edits of the query's rows; inactive rows are drawn in red while the flag filter is on.
#pragma once

#include <array>
#include <string>

#include "framework/grid/DatasetModel.h"

namespace framework {

class SelectionGridModel : public DatasetModel {
    Q_OBJECT

  public:
    static constexpr int kTickColumn = 0;
    static constexpr int kLastDataColumn = 9;
    static constexpr int kFlagColumn = 10;
    static constexpr int kColumnCount = 11;

    using DatasetModel::DatasetModel;

    // Binds grid column `column` to the field `fieldName` ("" unbinds); takes effect at Reset.
    void Bind(int column, const std::string& fieldName);
    void UnbindAll();
    // Draws rows whose flag does not read "1" in red.
    void SetMarkInactive(bool mark) { markInactive_ = mark; }
    // Announces new tick values of every row.
    void TicksChanged();

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  protected:
    std::vector<int> ColumnFields() const override;

  private:
    bool Inactive(int row) const;

    std::array<std::string, kColumnCount> bindings_;
    bool markInactive_ = false;
};

}  // namespace framework
