// The stand-in ERP's database files through Debian's SQLite ODBC driver, the path the tests and
// tools reach them by with VELQA_ENGINE=odbc: the ODBC engine runs the Oracle statements as the
// embedded engine does, through the dialect's translation; the files' DATE columns hold day
// counts and SQLite types each value; the driver's diagnostics are worded as the embedded engine
// words SQLite's own messages.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "database/engines/odbc/OdbcDialect.h"
#include "database/engines/odbc/TextCalls.h"

namespace erp {

// Whether a DBMS name (SQL_DBMS_NAME) is SQLite's.
bool NamesSqlite(std::string_view dbmsName);

// The dialect of such a data source; its translations are kept for the engine's lifetime.
std::shared_ptr<const db::OdbcDialect> SqliteOdbcDialect();

// The error a diagnostic record of the SQLite driver ("[SQLite]message (code)") stands for: the
// message worded as the embedded engine words it, the code apart, no SQLSTATE.
db::DatabaseError SqliteDriverError(const db::OdbcRecord& record);

}  // namespace erp
