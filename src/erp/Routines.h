// The ERP's package functions and procedures as SQLite functions of a connection, named as the
// dialect layer emits calls to them (VELQA.PKG_VELQA.GET_EMPRESA -> velqa__pkg_velqa__get_empresa),
// plus ora_set_role, which SET ROLE becomes. Procedures are functions returning NULL.
#pragma once

struct sqlite3;

namespace erp {

// Registers every routine on `db`; safe to call again on the same connection. The routines keep
// no state of their own: what a session holds lives in the connection (see Session.h). Throws
// std::runtime_error when SQLite refuses a registration.
void RegisterErpRoutines(sqlite3* db);

}  // namespace erp
