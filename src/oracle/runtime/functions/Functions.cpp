// Installs the ora_* functions and the blank-padded collation on a connection, with the
// connection settings Oracle semantics need: LIKE that tells letter case apart, and no loading
// of extensions.
#include "oracle/runtime/functions/Functions.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "oracle/runtime/functions/BlankPadded.h"
#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

using SharedState = std::shared_ptr<ConnectionState>;

// Dates pass from one function to the next marked with a subtype; newer SQLite releases want
// functions that set one to say so.
#ifdef SQLITE_RESULT_SUBTYPE
constexpr int kSubtypeFlags = SQLITE_SUBTYPE | SQLITE_RESULT_SUBTYPE;
#else
constexpr int kSubtypeFlags = SQLITE_SUBTYPE;
#endif

constexpr int kFlags = SQLITE_UTF8 | SQLITE_INNOCUOUS | kSubtypeFlags;

void DeleteState(void* holder) {
    delete static_cast<SharedState*>(holder);
}

void Check(sqlite3* db, int rc, const char* name) {
    if (rc != SQLITE_OK) {
        throw std::runtime_error(std::string("registering ") + name + ": " + sqlite3_errmsg(db));
    }
}

// Every registration holds the connection's state; SQLite deletes the holder when the function
// is replaced or the connection closes, also when the registration fails.
void Register(sqlite3* db, const FunctionSpec& spec, int argCount, const SharedState& state) {
    const int flags = kFlags | (spec.deterministic ? SQLITE_DETERMINISTIC : 0);
    Check(db,
          sqlite3_create_function_v2(db, spec.name, argCount, flags, new SharedState(state),
                                     spec.entry, nullptr, nullptr, DeleteState),
          spec.name);
}

void Register(sqlite3* db, const AggregateSpec& spec, const SharedState& state) {
    Check(db,
          spec.value ? sqlite3_create_window_function(db, spec.name, spec.argCount, kFlags,
                                                      new SharedState(state), spec.step, spec.final,
                                                      spec.value, spec.inverse, DeleteState)
                     : sqlite3_create_function_v2(db, spec.name, spec.argCount, kFlags,
                                                  new SharedState(state), nullptr, spec.step,
                                                  spec.final, DeleteState),
          spec.name);
}

}  // namespace

void RegisterFunctions(sqlite3* db) {
    // Lookup SQL may come from outside the module; it must not load code into the process.
    sqlite3_enable_load_extension(db, 0);
    // Oracle's LIKE compares letter case; SQLite's does not unless told so.
    if (sqlite3_exec(db, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        throw std::runtime_error(std::string("case-sensitive LIKE: ") + sqlite3_errmsg(db));
    }
    RegisterBlankPaddedCollation(db);
    const auto state = std::make_shared<ConnectionState>();
    for (const auto family :
         {StringFunctions(), PadTrimFunctions(), ConversionFunctions(), ArithmeticFunctions(),
          NullFunctions(), DateFunctions(), MathFunctions(), ComparisonFunctions(), CastFunctions(),
          RegexpFunctions(), ErrorFunctions(), AnalyticFunctions()}) {
        for (const FunctionSpec& spec : family) {
            if (spec.maxArgs < 0) {
                Register(db, spec, -1, state);
                continue;
            }
            for (int argCount = spec.minArgs; argCount <= spec.maxArgs; ++argCount) {
                Register(db, spec, argCount, state);
            }
        }
    }
    for (const auto family : {AggregateFunctions(), ListAggFunctions()}) {
        for (const AggregateSpec& spec : family) {
            Register(db, spec, state);
        }
    }
}

}  // namespace oracle
