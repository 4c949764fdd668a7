// A grid model that shows chosen fields of a query, in a fixed order, under headings of its own
// (centred), whatever else the query returns.
#pragma once

#include <vector>

class QTableView;

#include "framework/grid/DatasetModel.h"

namespace framework {

struct NamedColumn {
    const char* field;
    const char* heading;  // UTF-8
    int width;            // pixels; 0 for the one that takes the rest
};

class NamedColumnsModel : public DatasetModel {
  public:
    NamedColumnsModel(db::Query& query, std::vector<NamedColumn> columns,
                      QObject* parent = nullptr);
    const std::vector<NamedColumn>& Columns() const { return columns_; }
    // Gives `view`'s columns their widths (a width of 0 is left to the view).
    void ApplyWidths(QTableView& view) const;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  protected:
    std::vector<int> ColumnFields() const override;

  private:
    std::vector<NamedColumn> columns_;
};

}  // namespace framework
