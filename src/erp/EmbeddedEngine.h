// The engine of the embedded default database: SQLite, with every statement translated from
// Oracle SQL, the Oracle functions and the stand-in ERP's routines on each connection.
#pragma once

#include <memory>
#include <string>

#include "database/engines/sqlite/SqliteEngine.h"
#include "oracle/base/ColumnTypes.h"

namespace erp {

// Makes `db` a session of the stand-in ERP for `user`: the Oracle functions, the routines and
// the session user. A host does this on the session it opens; the module's engine does it on
// the connections it opens itself, never on an adopted one, whose functions must stay the
// owner's (the module may be unloaded while the host's session lives on).
void PrepareSession(sqlite3* db, const std::string& user);

// The declared type of a column of the stand-in schema (table as SQLite names it, column in
// upper case); Unknown for any other.
oracle::ColumnType ColumnTypeOf(const std::string& table, const std::string& column);

// The engine's options, for a caller that adds to them (a trace of the statements sent, say).
db::SqliteOptions EmbeddedEngineOptions();
std::shared_ptr<db::SqliteEngine> MakeEmbeddedEngine();

}  // namespace erp
