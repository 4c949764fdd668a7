// How the routine families describe themselves for registration, and the guard that turns a C++
// exception inside a routine into the failing statement's error message.
#pragma once

#include <sqlite3.h>

#include <exception>
#include <span>

namespace erp::routines {

using ScalarFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

enum class Effect {
    Pure,           // depends on its arguments alone: deterministic
    ReadsDatabase,  // reads tables or the session
    ChangesState,   // writes; refused inside views, triggers and schema definitions
};

struct Routine {
    const char* oracleName;  // as the ERP names it: "VELQA.PKG_VELQA.GET_EMPRESA"
    int argumentCount;
    Effect effect;
    ScalarFunction function;
    // The SQLite name when the dialect layer names the function itself (ora_set_role); else the
    // name is derived from oracleName.
    const char* sqliteName = nullptr;
};

// Runs `body`; an exception fails the statement with the exception's text (Oracle-style
// "ORA-nnnnn: ..." where the routine raises one).
template <typename Body>
void Guarded(sqlite3_context* context, Body body) {
    try {
        body();
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

std::span<const Routine> SessionRoutines();
std::span<const Routine> TextRoutines();
std::span<const Routine> AccountingRoutines();
std::span<const Routine> RoleRoutines();

}  // namespace erp::routines
