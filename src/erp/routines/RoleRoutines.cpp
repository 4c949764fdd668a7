// Enabling the role on a session: ora_set_role(role, password), which SET ROLE ... IDENTIFIED BY
// ... becomes, and DBMS_SESSION.SET_ROLE(role_cmd), which runs SET ROLE followed by its text.
// The role is enabled when the password matches its stored hash; otherwise they fail as Oracle
// does.
#include <stdexcept>
#include <string>
#include <variant>

#include "erp/RolePassword.h"
#include "erp/Session.h"
#include "erp/Sql.h"
#include "erp/routines/Routine.h"
#include "oracle/base/DialectError.h"
#include "oracle/parser/Parser.h"

namespace erp::routines {
namespace {

void EnableRole(sqlite3_context* context, const std::string& role, const std::string& password) {
    sqlite3* db = sqlite3_context_db_handle(context);
    switch (CheckRolePassword(db, role, password)) {
        case RoleCheck::NoSuchRole:
            throw std::runtime_error("ORA-01919: role '" + role + "' does not exist");
        case RoleCheck::WrongPassword:
            throw std::runtime_error("ORA-01979: missing or invalid password for role '" + role +
                                     "'");
        case RoleCheck::Accepted:
            SetEnabledRole(db, role);
            sqlite3_result_null(context);
            break;
    }
}

void SetRole(sqlite3_context* context, int, sqlite3_value** args) {
    Guarded(context, [context, args] {
        EnableRole(context, ArgumentText(args[0]).value_or(""), ArgumentText(args[1]).value_or(""));
    });
}

// The role clause read as SET ROLE reads it: one role and its password (quoted or not). Any
// other text is refused in general words, which never repeat the text and so its password.
oracle::ast::SetRoleStatement RoleClause(const std::string& roleCommand) {
    try {
        auto program = oracle::Parse("SET ROLE " + roleCommand);
        if (program.statements.size() == 1) {
            if (auto* clause =
                    std::get_if<oracle::ast::SetRoleStatement>(&program.statements[0].body)) {
                return std::move(*clause);
            }
        }
    } catch (const oracle::DialectError&) {
    }
    throw std::runtime_error("ORA-00922: missing or invalid option");
}

void SetRoleCommand(sqlite3_context* context, int, sqlite3_value** args) {
    Guarded(context, [context, args] {
        const auto clause = RoleClause(ArgumentText(args[0]).value_or(""));
        EnableRole(context, clause.role, clause.password);
    });
}

constexpr Routine kRoutines[] = {
    {"SET ROLE", 2, Effect::ChangesState, SetRole, "ora_set_role"},
    {"DBMS_SESSION.SET_ROLE", 1, Effect::ChangesState, SetRoleCommand},
};

}  // namespace

std::span<const Routine> RoleRoutines() {
    return kRoutines;
}

}  // namespace erp::routines
