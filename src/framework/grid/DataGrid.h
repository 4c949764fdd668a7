// DataGrid: the read-only data grid bound to a query (the platform's data-grid kind). Its current
// row is the query's current row both ways, its titles can be clicked, and Enter in a screen
// moves its selected column.
#pragma once

#include "database/core/Query.h"
#include "framework/grid/DatasetModel.h"
#include "framework/grid/GridView.h"

namespace framework {

class DataGrid : public GridView {
    Q_OBJECT

  public:
    // Shows `query` through `model` (a plain DatasetModel when none is given; the grid owns it).
    explicit DataGrid(db::Query& query, QWidget* parent = nullptr, DatasetModel* model = nullptr);

    db::Query& DataSet() const { return model_->Query(); }
    DatasetModel& Model() const { return *model_; }
    // The field behind a grid column, or nullptr.
    db::Field* ColumnField(int column) const { return model_->FieldOfColumn(column); }

    // After the query opened or closed: shows its rows and its current row.
    void Refresh();
    // Opens the query and shows its rows; an empty grid when opening fails.
    void OpenDataSet();
    // After the query moved or fetched rows by itself: shows its current row.
    void ShowCurrentRow();

    // The selected column among the shown ones; Enter in a screen takes the next, from the last
    // back to the first of the same row.
    int SelectedIndex() const;
    void SelectNextColumn();

  signals:
    void TitleClick(int column);

  private:
    void CurrentRowChanged(const QModelIndex& current);

    DatasetModel* model_;
    bool following_ = false;
};

}  // namespace framework
