// SQLite helpers shared by the schema, the routines and the demo data.
#include "erp/Sql.h"

#include <stdexcept>

#include "wording/SqliteMessages.h"

namespace erp {

void ThrowSqliteError(sqlite3* db, std::string_view what) {
    throw std::runtime_error(wording::SqliteStepFailure(sqlite3_errmsg(db), what));
}

oracle::SqliteStatement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    oracle::SqliteStatement statement(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK) {
        ThrowSqliteError(db, std::string("preparing ") + std::string(sql.substr(0, 60)));
    }
    return statement;
}

void Execute(sqlite3* db, const char* script) {
    char* message = nullptr;
    if (sqlite3_exec(db, script, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

void StepDone(sqlite3* db, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_reset(statement);
        throw std::runtime_error(wording::SqliteStepFailure(message, "running a statement"));
    }
    sqlite3_reset(statement);
}

void BindText(sqlite3_stmt* statement, int position, std::string_view text) {
    sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

std::optional<std::string> ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::optional<std::string> ArgumentText(sqlite3_value* value) {
    const auto* text = sqlite3_value_text(value);
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

}  // namespace erp
