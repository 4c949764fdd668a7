// Session values of the stand-in ERP (current company, connected user, enabled role). They live
// in the connection's session table, so a host and the module working on one connection share
// them, whoever registered the routines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace erp {

// Records the user the connection was opened for (stored in upper case, as Oracle names users);
// whoever prepares a connection writes it from the connecting user name. The company permission
// asks for it.
void SetSessionUser(sqlite3* db, std::string_view userName);
// The session value's name and the value SetSessionUser writes, for a connection reached only
// through SQL.
inline constexpr const char* kSessionUserName = "VELQA.SESSION_USER";
std::string SessionUserValue(std::string_view userName);
std::optional<std::string> SessionUser(sqlite3* db);

// The role enabled by SET ROLE on this connection, if any.
std::optional<std::string> EnabledRole(sqlite3* db);
void SetEnabledRole(sqlite3* db, std::string_view role);

// The current company as the session holds it: an integer or decimal text, or nullopt when it
// was never set or was set to NULL.
std::optional<std::string> CurrentCompanyText(sqlite3* db);
// An empty text stands for NULL.
void SetCurrentCompanyText(sqlite3* db, std::string_view company);

}  // namespace erp
