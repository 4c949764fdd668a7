// Oracle built-in functions with Oracle semantics, registered on a SQLite connection as ora_<name>
// (ora_nvl, ora_to_char, ...), plus the operators the emitter cannot write natively
// (ora_concat for ||, ora_div for /) and ora_sysdate.
#pragma once

struct sqlite3;

namespace oracle {

// Registers every ora_* function on `db`. Safe to call again on the same connection.
void RegisterFunctions(sqlite3* db);

}  // namespace oracle
