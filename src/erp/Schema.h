// The stand-in ERP database on SQLite: creating its tables and indexes on a connection.
#pragma once

struct sqlite3;

namespace erp {

// Creates every table and index in one transaction. Throws std::runtime_error with SQLite's
// message when a statement fails (for instance when the tables exist already).
void CreateSchema(sqlite3* db);

// The two halves of CreateSchema, for a bulk load that builds the indexes after the rows.
void CreateTables(sqlite3* db);
void CreateIndexes(sqlite3* db);

}  // namespace erp
