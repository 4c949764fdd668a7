// The connection's session values (NLS settings, and whatever else a session carries, such as the
// current company) as name/value rows of the TEMP table ora_session. Being in the connection
// itself, they are shared by every party that works on it, as an Oracle session's are.
#pragma once

#include <map>
#include <string>
#include <string_view>

struct sqlite3;

namespace oracle {

// The SQLite statements behind WriteSessionValue, for a connection reached only through SQL (an
// ODBC data source): create the table, then write one value (?1 name, ?2 value).
inline constexpr const char* kCreateSessionTableSql =
    "CREATE TEMP TABLE IF NOT EXISTS ora_session (name TEXT PRIMARY KEY NOT NULL, value TEXT)";
inline constexpr const char* kWriteSessionValueSql =
    "INSERT OR REPLACE INTO temp.ora_session (name, value) VALUES (?1, ?2)";

// Every row of the session; empty on a connection where nothing was set yet.
std::map<std::string, std::string> ReadSessionValues(sqlite3* db);
// Creates the table on first use. Throws std::runtime_error with SQLite's message on failure.
void WriteSessionValue(sqlite3* db, std::string_view name, std::string_view value);

}  // namespace oracle
