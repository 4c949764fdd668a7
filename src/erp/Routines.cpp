// Registration of every routine family on a connection.
#include "erp/Routines.h"

#include <stdexcept>
#include <string>

#include "erp/routines/Routine.h"
#include "oracle/base/RoutineName.h"

namespace erp {
namespace {

void Register(sqlite3* db, const routines::Routine& routine) {
    const std::string name = routine.sqliteName != nullptr
                                 ? std::string(routine.sqliteName)
                                 : oracle::RoutineName(routine.oracleName);
    int flags = SQLITE_UTF8;
    if (routine.effect == routines::Effect::Pure) {
        flags |= SQLITE_DETERMINISTIC;
    } else if (routine.effect == routines::Effect::ChangesState) {
        flags |= SQLITE_DIRECTONLY;
    }
    if (sqlite3_create_function_v2(db, name.c_str(), routine.argumentCount, flags, nullptr,
                                   routine.function, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error("registering " + name + ": " + sqlite3_errmsg(db));
    }
}

}  // namespace

void RegisterErpRoutines(sqlite3* db) {
    for (const auto family : {routines::SessionRoutines(), routines::TextRoutines(),
                              routines::AccountingRoutines(), routines::RoleRoutines()}) {
        for (const auto& routine : family) {
            Register(db, routine);
        }
    }
}

}  // namespace erp
