// The dialect's Oracle functions and the stand-in ERP's routines as a loadable SQLite extension,
// for a SQLite data source reached through Debian's SQLite ODBC driver (its LoadExt option): the
// translated statements call them in the driver's process, where the module cannot register them.
#include <sqlite3.h>

#include <cstring>
#include <exception>

#include "erp/Routines.h"
#include "oracle/runtime/functions/Functions.h"

extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(
    sqlite3* db, char** error, const sqlite3_api_routines* /*api: the process has one SQLite*/) {
    try {
        // Registering the functions also turns extension loading off again on this connection:
        // after this one, no statement can load code.
        oracle::RegisterFunctions(db);
        erp::RegisterErpRoutines(db);
        return SQLITE_OK;
    } catch (const std::exception& e) {
        if (error != nullptr) {
            *error = sqlite3_mprintf("%s", e.what());
        }
        return SQLITE_ERROR;
    }
}
