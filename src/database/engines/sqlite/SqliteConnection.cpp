// Statement cache and error reporting of one SQLite connection.
#include "database/engines/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include "database/core/DatabaseError.h"
#include "database/engines/sqlite/SqliteStatement.h"
#include "oracle/DialectError.h"

namespace db {

SqliteSession::SqliteSession(sqlite3* db, bool owned, SqliteOptions options)
    : db_(db), owned_(owned), options_(std::move(options)) {}

SqliteSession::~SqliteSession() {
    for (auto& [text, stmts] : idle_) {
        for (auto* stmt : stmts) {
            sqlite3_finalize(stmt);
        }
    }
    if (owned_) {
        sqlite3_close_v2(db_);
    }
}

std::shared_ptr<const oracle::Translation> SqliteSession::Translate(const std::string& sql) {
    try {
        return options_.dialect ? options_.dialect(sql) : SqliteEngine::NativeDialect(sql);
    } catch (const oracle::DialectError& e) {
        throw DatabaseError(e.what());
    }
}

sqlite3_stmt* SqliteSession::Acquire(const std::string& sqliteText) {
    auto it = idle_.find(sqliteText);
    if (it != idle_.end() && !it->second.empty()) {
        sqlite3_stmt* stmt = it->second.back();
        it->second.pop_back();
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sqliteText.c_str(), static_cast<int>(sqliteText.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        Fail();
    }
    return stmt;
}

void SqliteSession::Release(const std::string& sqliteText, sqlite3_stmt* stmt) {
    if (stmt == nullptr) {
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    idle_[sqliteText].push_back(stmt);
}

void SqliteSession::Fail() const {
    const int code = sqlite3_extended_errcode(db_);
    throw DatabaseError(
        std::string(sqlite3_errmsg(db_)) + " (SQLite error " + std::to_string(code) + ")", code);
}

std::unique_ptr<Statement> SqliteConnection::Prepare(const std::string& sql) {
    return std::make_unique<SqliteStatement>(session_, session_->Translate(sql));
}

void* SqliteConnection::NativeHandle() const {
    return session_->db();
}

}  // namespace db
