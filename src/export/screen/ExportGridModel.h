// The columns the export screen's grid shows of the box query: six of its fields, in a fixed
// order, with their headings.
#pragma once

#include "framework/grid/DatasetModel.h"

namespace exporter {

class ExportGridModel : public framework::DatasetModel {
    Q_OBJECT
  public:
    struct Column {
        const char* field;
        const char* heading;
        int width;
    };
    static const Column kColumns[6];

    using DatasetModel::DatasetModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  protected:
    std::vector<int> ColumnFields() const override;
};

}  // namespace exporter
