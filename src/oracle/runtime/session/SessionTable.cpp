// Reading and writing the rows of temp.ora_session through plain SQLite statements.
#include "oracle/runtime/session/SessionTable.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "oracle/base/SqliteStatement.h"

namespace oracle {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

SqliteStatement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK) {
        Fail(db, "session table");
    }
    return statement;
}

bool SessionTableExists(sqlite3* db) {
    SqliteStatement probe = Prepare(
        db, "SELECT 1 FROM temp.sqlite_master WHERE type = 'table' AND name = 'ora_session'");
    return sqlite3_step(probe.get()) == SQLITE_ROW;
}

}  // namespace

std::map<std::string, std::string> ReadSessionValues(sqlite3* db) {
    std::map<std::string, std::string> values;
    if (!SessionTableExists(db)) {
        return values;
    }
    SqliteStatement select = Prepare(db, "SELECT name, value FROM temp.ora_session");
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* name = sqlite3_column_text(select.get(), 0);
        const auto* value = sqlite3_column_text(select.get(), 1);
        if (name != nullptr && value != nullptr) {
            values[reinterpret_cast<const char*>(name)] = reinterpret_cast<const char*>(value);
        }
    }
    if (rc != SQLITE_DONE) {
        Fail(db, "reading the session");
    }
    return values;
}

void WriteSessionValue(sqlite3* db, std::string_view name, std::string_view value) {
    if (sqlite3_exec(db, kCreateSessionTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(db, "creating the session table");
    }
    SqliteStatement upsert = Prepare(db, kWriteSessionValueSql);
    sqlite3_bind_text(upsert.get(), 1, name.data(), static_cast<int>(name.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert.get(), 2, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
    if (sqlite3_step(upsert.get()) != SQLITE_DONE) {
        Fail(db, "writing the session");
    }
}

}  // namespace oracle
