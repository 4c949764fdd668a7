// Wiring of the ODBC engine for the stand-in ERP: the dialect and the session user on a SQLite
// data source, the connection string of a database file through Debian's SQLite ODBC driver with
// the functions extension, and the engine the tests and tools reach a database file through.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "database/engines/odbc/OdbcEngine.h"

namespace erp {

// Options of an ODBC engine whose own connections use `connectionString`: on a SQLite data
// source, statements are translated as on the embedded engine and the connecting user becomes
// the session user; an Oracle server gets everything as written.
db::OdbcOptions OdbcEngineOptions(
    std::function<std::string(const db::ParameterList&)> connectionString);

// "DRIVER=...;Database=FILE;LoadExt=..." for a stand-in database file: the SQLite ODBC driver,
// no creation of a missing file, the same lock wait as the embedded engine, and the extension
// with the Oracle functions and the routines.
std::string SqliteOdbcConnectionString(const std::string& databaseFile);

// The engine for a database file named by SERVER NAME: the embedded engine, or with
// VELQA_ENGINE=odbc the ODBC engine through the SQLite ODBC driver.
std::shared_ptr<db::Engine> MakeDatabaseFileEngine();
// True when VELQA_ENGINE asks for the ODBC engine.
bool OdbcRequested();

}  // namespace erp
