// Role passwords of the stand-in ERP: each role's password is kept only as a PBKDF2-SHA256 hash
// with a random salt of its own, and SET ROLE checks the given password against it.
#pragma once

#include <string_view>

struct sqlite3;

namespace erp {

inline constexpr int kRolePasswordIterations = 100000;
inline constexpr int kMaxRolePasswordIterations = 10000000;

// Stores (or replaces) the hash of `password` for `role` (upper-cased) with a fresh random salt.
// Throws std::invalid_argument for an empty password or one with a double quote (the module
// could never send it), std::runtime_error when SQLite fails.
void SetRolePassword(sqlite3* db, std::string_view role, std::string_view password);

enum class RoleCheck { Accepted, WrongPassword, NoSuchRole };
// Throws std::runtime_error when the stored iteration count lies outside 1 to 10,000,000.
RoleCheck CheckRolePassword(sqlite3* db, std::string_view role, std::string_view password);

}  // namespace erp
