// Query: a statement on a named database, with named parameters, bidirectional navigation over
// a compact row cache filled lazily from the engine's cursor (or forward-only reading with no
// cache), fields by name, and cached edits kept beside the fetched rows.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/core/CellView.h"
#include "database/core/Engine.h"
#include "database/core/Field.h"
#include "database/core/Param.h"
#include "database/core/RowStore.h"
#include "database/core/SqlLines.h"

namespace db {

class Database;

class Query {
  public:
    Query();
    explicit Query(std::string databaseName);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& name);

    // The statement as lines; changing them closes the query.
    SqlLines& SQL() { return sql_; }
    const SqlLines& SQL() const { return sql_; }

    int ParamCount();
    Param& Params(int index);
    // Throws naming the parameter when the text has none of that name (case-blind).
    Param& ParamByName(const std::string& name);

    // Forward-only reading, taken at Open: only the current row is kept, so memory stays flat
    // however many rows pass. Moving back (First after Next, Prior, Last then First), counting
    // the rows, edits and reading other rows than the current one are refused.
    bool UniDirectional = false;

    void Open();
    void ExecSQL();
    void Close();
    bool Active() const { return active_; }

    void First();
    void Next();
    void Prior();
    void Last();
    // Moves by `distance` rows (negative: backwards); returns how many rows it moved.
    int MoveBy(int distance);
    bool Eof() const { return !active_ || eof_; }
    bool Bof() const { return !active_ || bof_; }
    bool IsEmpty() const { return !active_ || rowsRead_ == 0; }
    // Fetches every row to count them; refused on a forward-only query.
    int RecordCount();
    // 1-based number of the current row, 0 when empty.
    int RecNo() const;
    void SetRecNo(int recNo);

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    Field& Fields(int index) {
        if (static_cast<std::size_t>(index) >= fields_.size()) {
            FieldIndexOutOfRange(index);
        }
        return *fields_[static_cast<std::size_t>(index)];
    }
    Field& FieldByName(const std::string& name);
    Field* FindField(const std::string& name);

    std::function<void(Query&)> AfterOpen;

    // Cached updates: Edit copies the current row, field changes go to the copy, Post keeps it
    // in place of the fetched row, Cancel drops it. The database never sees them.
    void Edit();
    void Post();
    void Cancel();
    bool Editing() const { return editing_; }

    // For grids: rows already in the cache (for a forward-only query, the rows read so far),
    // fetching more on demand.
    int FetchedCount() const { return rowsRead_; }
    bool FetchedAll() const { return fetchedAll_; }
    void FetchMore(int count);
    // True while the rows not fetched yet keep a read transaction of the connection open (see
    // Statement::HoldsReadTransaction); fetching the last row ends it.
    bool HoldsReadTransaction() const { return cursor_ && cursor_->HoldsReadTransaction(); }
    // A fetched row's value in place (its posted edit, if any), valid until the query moves on
    // or closes; ValueAt makes the owning copy.
    CellView CellAt(int row, int column) const;
    Variant ValueAt(int row, int column) const { return CellAt(row, column).ToVariant(); }

    // The value of a column at the current row (the edit buffer while editing), in place; Null
    // when there is no row.
    CellView CurrentCell(int column) const;
    void SetEditValue(int column, Variant value);

  private:
    void CheckActive() const;
    [[noreturn]] void FieldIndexOutOfRange(int index) const;
    void ParseParams();
    void BindTo(Statement& statement);
    std::unique_ptr<Statement> Execute();
    void RefuseIfUniDirectional() const;
    bool FetchRow();
    // The cursor's current row converted to the fields' types, into the row cache, or
    // forward-only, kept as the current row.
    void StoreRow();
    // Forward-only: the converted row becomes the current row, its texts (`textBytes` in all)
    // copied out of the engine's memory, which the next fetch reuses, into the query's own.
    void KeepRow(std::size_t textBytes);
    // Points the fields at the current row as it stands now: the edit buffer, a posted row, the
    // row cache, or Nulls when there is no row. Every move and edit ends with it.
    void ShowCurrentRow();
    void ReleaseCursor();

    std::string databaseName_ = "Data_Base";
    SqlLines sql_;
    bool paramsParsed_ = true;
    std::vector<std::unique_ptr<Param>> params_;
    std::vector<std::string> occurrences_;

    Database* database_ = nullptr;
    std::unique_ptr<Statement> cursor_;
    std::vector<std::unique_ptr<Field>> fields_;
    RowStore rows_;
    // Per column, the cursor's cell and what holds a converted value while a row is stored.
    std::vector<CellView> cells_;
    std::vector<Variant> holders_;
    // The current row's cells, which the fields read: views kept up to date by every move and
    // edit (ShowCurrentRow, and KeepRow forward-only).
    std::vector<CellView> currentRow_;
    int rowsRead_ = 0;
    int firstKept_ = 0;                 // forward-only: the row number of the one row kept
    std::unique_ptr<char[]> keptText_;  // forward-only: the texts of the row kept
    std::size_t keptTextCapacity_ = 0;
    bool forwardOnly_ = false;
    std::map<int, std::vector<Variant>> posted_;
    bool active_ = false;
    bool fetchedAll_ = false;
    int current_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    bool editing_ = false;
    std::vector<Variant> editRow_;
};

}  // namespace db
