// A prepared SQLite statement that finalizes itself, for the code that steps SQLite directly
// (the session table, the stand-in ERP's routines).
#pragma once

#include <sqlite3.h>

#include <memory>

namespace oracle {

using SqliteStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

}  // namespace oracle
