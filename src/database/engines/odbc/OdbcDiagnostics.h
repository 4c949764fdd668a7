// The driver manager's and the driver's diagnostics (SQLGetDiagRec, wide or narrow as the driver
// takes text) as the engine's errors: every record's whole message, the first record's SQLSTATE and
// native code kept apart from the text, and no secret of a connection string in them.
#pragma once

#include <sql.h>

#include <string>

#include "database/engines/odbc/TextCalls.h"

namespace db {

struct OdbcDiagnostics {
    std::string text;   // every record's message, one per line
    std::string state;  // the first record's SQLSTATE, empty when there is none
    int native = 0;     // the first record's native code, 0 when there is none
};

OdbcDiagnostics ReadOdbcDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, TextCalls calls);

// Throws DatabaseError with the diagnostics of `handle` and the first record's SQLSTATE and
// native code (Failure::NoDiagnostic when the driver gave none).
[[noreturn]] void ThrowOdbcError(SQLSMALLINT handleType, SQLHANDLE handle, TextCalls calls);

// True for SQL_SUCCESS and SQL_SUCCESS_WITH_INFO.
inline bool OdbcSucceeded(SQLRETURN rc) {
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

}  // namespace db
