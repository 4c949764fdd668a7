// Bindings, ticks and colours of the multi-select grid.
#include "framework/lookup/SelectionGridModel.h"

#include <QColor>

#include "framework/core/Guard.h"

namespace framework {

void SelectionGridModel::Bind(int column, const std::string& fieldName) {
    bindings_.at(static_cast<std::size_t>(column)) = fieldName;
}

void SelectionGridModel::UnbindAll() {
    bindings_.fill(std::string());
}

std::vector<int> SelectionGridModel::ColumnFields() const {
    std::vector<int> columns;
    for (const auto& name : bindings_) {
        const db::Field* field =
            Query().Active() && !name.empty() ? Query().FindField(name) : nullptr;
        columns.push_back(field ? field->Index() : -1);
    }
    return columns;
}

void SelectionGridModel::TicksChanged() {
    SyncRows();
    if (rowCount() > 0) {
        emit dataChanged(index(0, kTickColumn), index(rowCount() - 1, kTickColumn));
    }
}

bool SelectionGridModel::Inactive(int row) const {
    const auto flag = ValueAt(row, kFlagColumn);
    return !flag || FieldOfColumn(kFlagColumn)->DisplayText(*flag) != "1";
}

QVariant SelectionGridModel::data(const QModelIndex& index, int role) const {
    if (index.column() == kTickColumn) {
        const auto tick = ValueAt(index.row(), kTickColumn);
        if (role == Qt::CheckStateRole && tick) {
            const bool ticked = !tick->IsNull() && tick->ToDouble() == 1;
            return ticked ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::DisplayRole) {
            return {};
        }
    }
    if (role == Qt::ForegroundRole) {
        return QColor(markInactive_ && Inactive(index.row()) ? Qt::red : Qt::black);
    }
    return DatasetModel::data(index, role);
}

bool SelectionGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.column() != kTickColumn || role != Qt::CheckStateRole) {
        return false;
    }
    const bool done = Guarded([&] {
        db::Query& query = Query();
        query.SetRecNo(index.row() + 1);
        query.Edit();
        FieldOfColumn(kTickColumn)->SetValue(value.value<Qt::CheckState>() == Qt::Checked ? 1 : 0);
        query.Post();
    });
    emit dataChanged(index, index);
    return done;
}

Qt::ItemFlags SelectionGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = DatasetModel::flags(index);
    if (index.column() == kTickColumn && FieldOfColumn(kTickColumn)) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

QVariant SelectionGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole) {
        return Qt::AlignCenter;
    }
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == kTickColumn) {
        return QString();
    }
    return DatasetModel::headerData(section, orientation, role);
}

}  // namespace framework
