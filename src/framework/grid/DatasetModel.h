// A table model over a query's row cache: rows come in as the view scrolls to them (the query
// fetches from its cursor on demand), cells show the fields' display texts, headers their display
// labels, and fields with Visible off are left out. A cursor that holds its connection's read
// transaction is read to its end in slices while the application is idle, so that an open grid
// does not keep other sessions' writes out, nor its own connection on an old snapshot.
#pragma once

#include <QAbstractTableModel>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "database/core/Query.h"

namespace framework {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // Rows taken from the query's cursor each time the view reaches the last one.
    static constexpr int kFetchBatch = 256;
    // How long one idle slice reads rows before the application gets its events back.
    static constexpr int kIdleSliceMs = 20;

    explicit DatasetModel(db::Query& query, QObject* parent = nullptr);

    db::Query& Query() const { return query_; }
    // Takes the query's fields and rows afresh: after it opened, closed or changed its text.
    void Reset();
    // Shows rows the query fetched on its own meanwhile (a walk to its last row).
    void SyncRows();
    // Reads every row the query has left and shows them.
    void FetchAll();
    // The field shown in `column`, or nullptr.
    db::Field* FieldOfColumn(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  protected:
    // The field index shown in each column (-1: an unbound column); the visible fields by default.
    virtual std::vector<int> ColumnFields() const;
    // A copy of the cached value of `column` at `row`, or none (closed query, an unbound
    // column, a row the query no longer holds).
    std::optional<db::Variant> ValueAt(int row, int column) const;

  private:
    // Reads rows for one slice and schedules the next until the cursor is done.
    void ReadIdleSlice();
    void ScheduleIdleSlice();
    // Reads batches while the cursor has rows and `goOn` allows, and shows them; false when a
    // database error ended it.
    bool ReadRows(const std::function<bool()>& goOn);

    db::Query& query_;
    std::vector<int> columns_;
    int rows_ = 0;
    QTimer idleRead_;
};

}  // namespace framework
