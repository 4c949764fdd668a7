// VELQA.PKG_VELQA.GET_EMPRESA / SET_EMPRESA (the session's current company),
// VELQA.SET_NLS_PARAMETERS (comma decimals, day/month/year dates) and VELQA.PERMISSAO_EMPRESA
// (whether the session's user may see a company: users with every company, or a grant row).
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "database/core/ParseNumber.h"
#include "erp/Session.h"
#include "erp/Sql.h"
#include "erp/routines/Routine.h"
#include "oracle/runtime/session/Nls.h"

namespace erp::routines {
namespace {

constexpr const char* kNotANumber =
    "ORA-06502: PL/SQL: numeric or value error: character to number conversion error";

// A number as the session keeps it: integers without a decimal part, others in full precision,
// with a point whatever the process's locale.
std::string NumberText(sqlite3_value* value) {
    if (sqlite3_value_numeric_type(value) == SQLITE_INTEGER) {
        return std::to_string(sqlite3_value_int64(value));
    }
    const double number = sqlite3_value_double(value);
    if (std::trunc(number) == number && std::fabs(number) < 9e15) {
        return std::to_string(static_cast<long long>(number));
    }
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return std::string(text, end);
}

double NumberOf(const std::string& text) {
    const auto number = db::ParseNumber<double>(text);
    if (!number) {
        throw std::runtime_error(kNotANumber);
    }
    return *number;
}

void GetEmpresa(sqlite3_context* context, int, sqlite3_value**) {
    Guarded(context, [context] {
        const auto company = CurrentCompanyText(sqlite3_context_db_handle(context));
        if (!company) {
            sqlite3_result_null(context);
        } else if (company->find_first_of(".eE") == std::string::npos) {
            sqlite3_result_int64(context, std::stoll(*company));
        } else {
            sqlite3_result_double(context, NumberOf(*company));
        }
    });
}

void SetEmpresa(sqlite3_context* context, int, sqlite3_value** args) {
    Guarded(context, [context, args] {
        sqlite3* db = sqlite3_context_db_handle(context);
        const int type = sqlite3_value_numeric_type(args[0]);
        if (type == SQLITE_NULL) {
            SetCurrentCompanyText(db, "");
        } else if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            SetCurrentCompanyText(db, NumberText(args[0]));
        } else {
            throw std::runtime_error(kNotANumber);
        }
        sqlite3_result_null(context);
    });
}

void SetNlsParameters(sqlite3_context* context, int, sqlite3_value**) {
    Guarded(context, [context] {
        // The date language and territory stay as the session has them.
        sqlite3* db = sqlite3_context_db_handle(context);
        oracle::NlsSettings nls = oracle::GetNls(db);
        nls.decimal = ',';
        nls.group = '.';
        nls.dateFormat = "DD/MM/YYYY";
        oracle::SetNls(db, nls);
        sqlite3_result_null(context);
    });
}

void PermissaoEmpresa(sqlite3_context* context, int, sqlite3_value** args) {
    Guarded(context, [context, args] {
        sqlite3* db = sqlite3_context_db_handle(context);
        const auto user = SessionUser(db);
        if (!user || sqlite3_value_type(args[0]) == SQLITE_NULL) {
            sqlite3_result_int(context, 0);
            return;
        }
        auto query = Prepare(db,
                             "SELECT 1 FROM VELQA__USUARIO U"
                             " WHERE U.LOGIN = ?1"
                             "   AND (U.TODAS_EMPRESAS = 'S'"
                             "        OR EXISTS (SELECT 1 FROM VELQA__USUARIO_EMPRESA G"
                             "                    WHERE G.CODIGO_USUARIO = U.CODIGO_USUARIO"
                             "                      AND G.CODIGO_EMPRESA = ?2))");
        BindText(query.get(), 1, *user);
        sqlite3_bind_value(query.get(), 2, args[0]);
        const int rc = sqlite3_step(query.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            ThrowSqliteError(db, "VELQA.PERMISSAO_EMPRESA");
        }
        sqlite3_result_int(context, rc == SQLITE_ROW ? 1 : 0);
    });
}

constexpr Routine kRoutines[] = {
    {"VELQA.PKG_VELQA.GET_EMPRESA", 0, Effect::ReadsDatabase, GetEmpresa},
    {"VELQA.PKG_VELQA.SET_EMPRESA", 1, Effect::ChangesState, SetEmpresa},
    {"VELQA.SET_NLS_PARAMETERS", 0, Effect::ChangesState, SetNlsParameters},
    {"VELQA.PERMISSAO_EMPRESA", 1, Effect::ReadsDatabase, PermissaoEmpresa},
};

}  // namespace

std::span<const Routine> SessionRoutines() {
    return kRoutines;
}

}  // namespace erp::routines
