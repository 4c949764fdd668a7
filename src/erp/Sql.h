// Small RAII helpers over the SQLite C API for the stand-in ERP objects: statements that finalize
// themselves, one-shot execution, and errors thrown with SQLite's reason.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "oracle/base/SqliteStatement.h"

namespace erp {

// Throws std::runtime_error with SQLite's message for the connection, worded in Portuguese, and
// `what` after it as technical detail.
[[noreturn]] void ThrowSqliteError(sqlite3* db, std::string_view what);

oracle::SqliteStatement Prepare(sqlite3* db, std::string_view sql);
// Runs a script of statements without results.
void Execute(sqlite3* db, const char* script);
// Steps a statement that returns no row, then resets it for the next binding.
void StepDone(sqlite3* db, sqlite3_stmt* statement);

void BindText(sqlite3_stmt* statement, int position, std::string_view text);
// The column's text, or nullopt when it is NULL.
std::optional<std::string> ColumnText(sqlite3_stmt* statement, int column);
// The argument's text, or nullopt when it is NULL.
std::optional<std::string> ArgumentText(sqlite3_value* value);

}  // namespace erp
