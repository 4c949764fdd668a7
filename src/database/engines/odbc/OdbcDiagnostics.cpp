// Reading whole diagnostic records, and the engine's error made of them.
#include "database/engines/odbc/OdbcDiagnostics.h"

#include <sqlext.h>

#include "database/core/DatabaseError.h"

namespace db {

OdbcDiagnostics ReadOdbcDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, TextCalls calls) {
    OdbcDiagnostics diagnostics;
    for (SQLSMALLINT number = 1;; ++number) {
        const auto record = ReadOdbcRecord(handleType, handle, number, calls);
        if (!record) {
            return diagnostics;
        }
        if (number == 1) {
            diagnostics.state = record->state;
            diagnostics.native = record->native;
        } else {
            diagnostics.text += "\n";
        }
        diagnostics.text += record->message;
    }
}

void ThrowOdbcError(SQLSMALLINT handleType, SQLHANDLE handle, TextCalls calls) {
    OdbcDiagnostics diagnostics;
    if (handle != SQL_NULL_HANDLE) {
        diagnostics = ReadOdbcDiagnostics(handleType, handle, calls);
    }
    if (diagnostics.text.empty()) {
        throw DatabaseError(Failure::NoDiagnostic, "the driver gave no diagnostic", {},
                            diagnostics.native, diagnostics.state);
    }
    throw DatabaseError(diagnostics.text, diagnostics.native, diagnostics.state);
}

}  // namespace db
