// Statement cache and error reporting of one SQLite connection.
#include "database/engines/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>

#include "database/core/DatabaseError.h"
#include "database/engines/sqlite/SqliteStatement.h"
#include "files/FilesInUse.h"
#include "oracle/base/DialectError.h"

namespace db {

namespace {

// The waiting time an adopted connection's owner set; 0 when it set none or a busy handler of
// its own (SQLite then reports 0 too).
int OwnersWaitMs(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int ms = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA busy_timeout", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        ms = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return ms;
}

}  // namespace

SqliteSession::SqliteSession(sqlite3* db, bool owned, SqliteOptions options)
    : db_(db), owned_(owned), options_(std::move(options)), waitMs_(options_.busyTimeoutMs) {
    if (!owned_) {
        if (const int owners = OwnersWaitMs(db_); owners > 0) {
            waitMs_ = owners;
        }
    }
    sqlite3_busy_handler(db_, &SqliteSession::OnBusy, this);
    // While this session uses the file, no writer of the product replaces it or its companions.
    if (const char* file = sqlite3_db_filename(db_, "main"); file != nullptr && *file != '\0') {
        file_ = file;
        files::RegisterDatabaseFile(file_);
    }
}

SqliteSession::~SqliteSession() {
    if (!file_.empty()) {
        files::UnregisterDatabaseFile(file_);
    }
    for (auto& [text, stmts] : idle_) {
        for (auto* stmt : stmts) {
            sqlite3_finalize(stmt);
        }
    }
    if (owned_) {
        sqlite3_close_v2(db_);
    } else {
        // The owner's connection goes on waiting as long, with SQLite's own handler.
        sqlite3_busy_timeout(db_, waitMs_);
    }
}

int SqliteSession::OnBusy(void* session, int attempts) {
    auto& self = *static_cast<SqliteSession*>(session);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0) {
        self.waitStart_ = now;
        self.BeginLockWait();
    }
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - self.waitStart_).count();
    if (waited >= self.waitMs_) {
        self.EndLockWait();
        return 0;
    }
    // SQLite's own steps: short at first, for locks held a moment, then a tenth of a second.
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int kLast = static_cast<int>(std::size(kSteps)) - 1;
    const int step = kSteps[std::min(attempts, kLast)];
    sqlite3_sleep(static_cast<int>(std::min<long long>(step, self.waitMs_ - waited)));
    return 1;
}

void SqliteSession::BeginLockWait() {
    if (!waiting_) {
        waiting_ = true;
        if (options_.lockWait) {
            options_.lockWait(true);
        }
    }
}

void SqliteSession::EndLockWait() {
    if (waiting_) {
        waiting_ = false;
        if (options_.lockWait) {
            options_.lockWait(false);
        }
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
    Call call(*this);  // reading the schema may wait for a lock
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
    throw DatabaseError(Failure::Sqlite, sqlite3_errmsg(db_), {}, code);
}

std::unique_ptr<Statement> SqliteConnection::Prepare(const std::string& sql) {
    return std::make_unique<SqliteStatement>(session_, session_->Translate(sql));
}

void* SqliteConnection::NativeHandle() const {
    return session_->db();
}

}  // namespace db
