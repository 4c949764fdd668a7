// The engine seam: what the database component needs of a database engine. Two engines fit it,
// SQLite (embedded default) and ODBC (production); Query never sees which one runs.
#pragma once

#include <memory>
#include <string>

#include "database/core/CellView.h"
#include "database/core/ParameterList.h"
#include "database/core/Variant.h"

namespace db {

struct ColumnInfo {
    std::string name;
    std::string declaredType;  // as the engine declares it ("DATE", "NUMBER(9)"), may be empty
};

// One prepared statement. Parameters are bound by position: position N is the N-th occurrence
// of a bind variable in the statement text, so a name used twice is bound twice.
class Statement {
  public:
    virtual ~Statement() = default;
    virtual void Bind(int position, const Variant& value) = 0;
    // Runs the statement; a query is then positioned before its first row.
    virtual void Execute() = 0;
    // Fetches the next row; false when there is none.
    virtual bool Next() = 0;
    virtual int ColumnCount() const = 0;
    virtual const ColumnInfo& Column(int index) const = 0;
    virtual Variant Value(int index) const = 0;
    // The value of a column at the current row, read once and in place: a text may stay the
    // engine's own until the next Next(). The default reads it through Value() into `holder`;
    // an engine overrides it to lend its own memory and save a copy per text.
    virtual CellView Cell(int index, Variant& holder) const {
        holder = Value(index);
        return CellView::Of(holder);
    }
    // Every column's Cell at the current row in one call, `holders` one per column.
    virtual void Cells(CellView* cells, Variant* holders) const {
        for (int c = 0; c < ColumnCount(); ++c) {
            cells[c] = Cell(c, holders[c]);
        }
    }
    // Whether a cursor whose rows are not all read holds a read transaction of its connection
    // (SQLite): until it is done, every statement of that connection reads the snapshot of the
    // cursor's start, and a rollback-journal database keeps out other sessions' writes.
    virtual bool HoldsReadTransaction() const { return false; }
};

class Connection {
  public:
    virtual ~Connection() = default;
    virtual std::unique_ptr<Statement> Prepare(const std::string& sql) = 0;
    // The engine's own handle (sqlite3*, SQLHDBC).
    virtual void* NativeHandle() const = 0;
    // Frees the prepared statements kept for reuse, none of them in use: the owner of an adopted
    // session then finds it as it handed it over.
    virtual void ReleaseIdleStatements() {}
};

class Engine {
  public:
    virtual ~Engine() = default;
    // Opens a connection of the engine's own from a component's parameter list.
    virtual std::unique_ptr<Connection> Connect(const ParameterList& params) = 0;
    // Works on a connection someone else opened; the returned object never ends it.
    virtual std::unique_ptr<Connection> Adopt(void* nativeHandle) = 0;
};

}  // namespace db
