// A statement on SQLite: the translated statements run in order, the last one is the cursor.
#pragma once

#include <memory>
#include <vector>

#include "database/engines/sqlite/SqliteConnection.h"

namespace db {

class SqliteStatement : public Statement {
  public:
    SqliteStatement(std::shared_ptr<SqliteSession> session,
                    std::shared_ptr<const oracle::Translation> translation);
    ~SqliteStatement() override;

    void Bind(int position, const Variant& value) override;
    void Execute() override;
    bool Next() override;
    int ColumnCount() const override { return static_cast<int>(columns_.size()); }
    const ColumnInfo& Column(int index) const override { return columns_.at(index); }
    Variant Value(int index) const override;
    CellView Cell(int index, Variant& holder) const override;
    void Cells(CellView* cells, Variant* holders) const override;
    bool HoldsReadTransaction() const override { return true; }

  private:
    void BindAll(sqlite3_stmt* stmt);
    bool Step(sqlite3_stmt* stmt);

    std::shared_ptr<SqliteSession> session_;
    std::shared_ptr<const oracle::Translation> translation_;
    std::vector<sqlite3_stmt*> stmts_;
    std::vector<Variant> binds_;  // by 1-based occurrence; index 0 unused
    std::vector<ColumnInfo> columns_;
    bool done_ = false;
};

}  // namespace db
