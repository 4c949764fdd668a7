// ora_set_role(role, password), which SET ROLE ... IDENTIFIED BY ... becomes: enables the role on
// the session when the password matches its stored hash, and fails as Oracle does otherwise.
#include <stdexcept>
#include <string>

#include "erp/RolePassword.h"
#include "erp/Session.h"
#include "erp/Sql.h"
#include "erp/routines/Routine.h"

namespace erp::routines {
namespace {

void SetRole(sqlite3_context* context, int, sqlite3_value** args) {
    Guarded(context, [context, args] {
        sqlite3* db = sqlite3_context_db_handle(context);
        const std::string role = ArgumentText(args[0]).value_or("");
        switch (CheckRolePassword(db, role, ArgumentText(args[1]).value_or(""))) {
            case RoleCheck::NoSuchRole:
                throw std::runtime_error("ORA-01919: role '" + role + "' does not exist");
            case RoleCheck::WrongPassword:
                throw std::runtime_error("ORA-01979: missing or invalid password for role '" +
                                         role + "'");
            case RoleCheck::Accepted:
                SetEnabledRole(db, role);
                sqlite3_result_null(context);
                break;
        }
    });
}

constexpr Routine kRoutines[] = {
    {"SET ROLE", 2, Effect::ChangesState, SetRole, "ora_set_role"},
};

}  // namespace

std::span<const Routine> RoleRoutines() {
    return kRoutines;
}

}  // namespace erp::routines
