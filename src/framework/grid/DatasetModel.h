// A table model over a query's row cache: rows come in as the view scrolls to them (the query
// fetches from its cursor on demand), cells show the fields' display texts, headers their display
// labels, and fields with Visible off are left out.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "database/core/Query.h"

namespace framework {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // Rows taken from the query's cursor each time the view reaches the last one.
    static constexpr int kFetchBatch = 256;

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
    // The cached value of `column` at `row`, or nullptr when there is none (closed query, an
    // unbound column, a row the query no longer holds).
    const db::Variant* ValueAt(int row, int column) const;

  private:
    db::Query& query_;
    std::vector<int> columns_;
    int rows_ = 0;
};

}  // namespace framework
