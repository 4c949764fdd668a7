// Oracle built-in functions with Oracle semantics, registered on a SQLite connection as ora_<name>
// (ora_nvl, ora_to_char, ...), plus the operators the emitter cannot write natively
// (ora_concat for ||, ora_arith for arithmetic), the aggregates ora_sum and ora_avg,
// ora_sysdate, and ora_date, which marks a value the translator knows to be a DATE so that text
// conversions go through the session's date format.
#pragma once

struct sqlite3;

namespace oracle {

// Registers every ora_* function on `db`, makes its LIKE case-sensitive and keeps extension
// loading off. Safe to call again on the same connection. Throws std::runtime_error when SQLite
// refuses a registration.
void RegisterFunctions(sqlite3* db);

}  // namespace oracle
