// Field positions by name, looked up afresh at each reset (the query may have reopened).
#include "framework/grid/NamedColumnsModel.h"

#include <QTableView>

namespace framework {

NamedColumnsModel::NamedColumnsModel(db::Query& query, std::vector<NamedColumn> columns,
                                     QObject* parent)
    : DatasetModel(query, parent), columns_(std::move(columns)) {
    // The headings show before the query first opens.
    Reset();
}

std::vector<int> NamedColumnsModel::ColumnFields() const {
    std::vector<int> fields;
    for (const auto& c : columns_) {
        db::Field* f = Query().Active() ? Query().FindField(c.field) : nullptr;
        fields.push_back(f ? f->Index() : -1);
    }
    return fields;
}

void NamedColumnsModel::ApplyWidths(QTableView& view) const {
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c].width > 0) {
            view.setColumnWidth(static_cast<int>(c), columns_[c].width);
        }
    }
}

QVariant NamedColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 &&
        section < static_cast<int>(columns_.size())) {
        if (role == Qt::DisplayRole) {
            return QString::fromUtf8(columns_[static_cast<std::size_t>(section)].heading);
        }
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::AlignCenter);
        }
    }
    return DatasetModel::headerData(section, orientation, role);
}

}  // namespace framework
