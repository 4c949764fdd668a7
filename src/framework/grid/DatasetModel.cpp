// Lazy rows, display texts and headers of a query's grid.
#include "framework/grid/DatasetModel.h"

#include <QElapsedTimer>

#include "framework/core/Guard.h"

namespace framework {

DatasetModel::DatasetModel(db::Query& query, QObject* parent)
    : QAbstractTableModel(parent), query_(query) {
    idleRead_.setSingleShot(true);
    connect(&idleRead_, &QTimer::timeout, this, [this] { ReadIdleSlice(); });
}

std::vector<int> DatasetModel::ColumnFields() const {
    std::vector<int> columns;
    if (query_.Active()) {
        for (int i = 0; i < query_.FieldCount(); ++i) {
            if (query_.Fields(i).Visible) {
                columns.push_back(i);
            }
        }
    }
    return columns;
}

void DatasetModel::Reset() {
    beginResetModel();
    columns_ = ColumnFields();
    rows_ = query_.Active() ? query_.FetchedCount() : 0;
    endResetModel();
    ScheduleIdleSlice();
}

void DatasetModel::ScheduleIdleSlice() {
    if (query_.Active() && query_.HoldsReadTransaction()) {
        idleRead_.start(0);
    }
}

void DatasetModel::ReadIdleSlice() {
    if (!query_.Active() || !query_.HoldsReadTransaction()) {
        return;
    }
    QElapsedTimer slice;
    slice.start();
    // After a database error (shown once) the rows read so far stay, and scrolling reads on.
    if (ReadRows([&] { return slice.elapsed() < kIdleSliceMs; })) {
        ScheduleIdleSlice();
    }
}

bool DatasetModel::ReadRows(const std::function<bool()>& goOn) {
    // Called from timers and key handling: a database error goes to the guard.
    const bool read = Guarded([&] {
        while (query_.Active() && !query_.FetchedAll() && goOn()) {
            query_.FetchMore(kFetchBatch);
        }
    });
    SyncRows();
    return read;
}

void DatasetModel::SyncRows() {
    const int fetched = query_.Active() ? query_.FetchedCount() : 0;
    if (fetched > rows_) {
        beginInsertRows({}, rows_, fetched - 1);
        rows_ = fetched;
        endInsertRows();
    }
}

void DatasetModel::FetchAll() {
    ReadRows([] { return true; });
}

db::Field* DatasetModel::FieldOfColumn(int column) const {
    if (column < 0 || column >= static_cast<int>(columns_.size()) || !query_.Active()) {
        return nullptr;
    }
    const int field = columns_[static_cast<std::size_t>(column)];
    return field >= 0 && field < query_.FieldCount() ? &query_.Fields(field) : nullptr;
}

std::optional<db::Variant> DatasetModel::ValueAt(int row, int column) const {
    const db::Field* field = FieldOfColumn(column);
    if (!field || row < 0 || row >= query_.FetchedCount()) {
        return std::nullopt;
    }
    return query_.ValueAt(row, field->Index());
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    const db::Field* field = FieldOfColumn(index.column());
    if (!field) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        const auto type = field->DataType();
        const bool numeric = type == db::FieldType::Integer || type == db::FieldType::Float ||
                             type == db::FieldType::BCD;
        return QVariant::fromValue(Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const auto value = ValueAt(index.row(), index.column());
    if (!value) {
        return {};
    }
    try {
        return QString::fromStdString(field->DisplayText(*value));
    } catch (const std::exception&) {
        // A value its display format cannot read (text in a number column) is left blank:
        // painting runs too often for a message each time.
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const db::Field* field = FieldOfColumn(section);
        return field ? QString::fromStdString(field->DisplayLabel) : QString();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && query_.Active() &&
           (rows_ < query_.FetchedCount() || !query_.FetchedAll());
}

void DatasetModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) {
        return;
    }
    // The view asks from its own event handling: a database error goes to the guard.
    Guarded([&] {
        if (rows_ == query_.FetchedCount()) {
            query_.FetchMore(kFetchBatch);
        }
    });
    SyncRows();
}

}  // namespace framework
