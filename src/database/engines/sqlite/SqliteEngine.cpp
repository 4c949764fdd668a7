// Opening and adopting SQLite connections.
#include "database/engines/sqlite/SqliteEngine.h"

#include <sqlite3.h>

#include "database/core/DatabaseError.h"
#include "database/engines/NativeHandle.h"
#include "database/engines/sqlite/SqliteConnection.h"
#include "oracle/lexer/Lexer.h"

namespace db {

SqliteEngine::SqliteEngine(SqliteOptions options) : options_(std::move(options)) {}

std::unique_ptr<Connection> SqliteEngine::Connect(const ParameterList& params) {
    const std::string file = params.Value("SERVER NAME").value_or("");
    if (file.empty()) {
        throw DatabaseError(Failure::NoDatabaseFile, "no database file given (SERVER NAME)", {});
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(
        file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw DatabaseError(Failure::CannotOpenDatabase,
                            "cannot open database " + file + ": " + message, {file, message}, rc);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    auto session = std::make_shared<SqliteSession>(db, true, options_);
    PrepareConnection(db, &params, file);
    return std::make_unique<SqliteConnection>(std::move(session));
}

std::unique_ptr<Connection> SqliteEngine::Adopt(void* nativeHandle) {
    if (nativeHandle == nullptr) {
        throw DatabaseError(Failure::InvalidSessionHandle, "null session handle", {});
    }
    if (IsOdbcConnectionHandle(nativeHandle)) {
        // Read as a sqlite3* it would bring the host down.
        throw DatabaseError(Failure::OdbcSessionForSqlite,
                            "the session received is an ODBC connection, the engine is SQLite", {});
    }
    auto* db = static_cast<sqlite3*>(nativeHandle);
    auto session = std::make_shared<SqliteSession>(db, false, options_);
    PrepareConnection(db, nullptr, sqlite3_db_filename(db, "main"));
    return std::make_unique<SqliteConnection>(std::move(session));
}

void SqliteEngine::PrepareConnection(sqlite3* db, const ParameterList* params,
                                     const std::string& file) const {
    if (!options_.prepareConnection) {
        return;
    }
    try {
        options_.prepareConnection(db, params);
    } catch (const DatabaseError&) {
        throw;
    } catch (const std::exception& e) {
        // SQLite's reason, when the failure was SQLite's, and the set-up's own step apart.
        const int code = sqlite3_extended_errcode(db);
        const std::string reason = code != SQLITE_OK ? sqlite3_errmsg(db) : "";
        throw DatabaseError(Failure::SessionSetup,
                            "cannot prepare the session on " + file + ": " + e.what(),
                            {file, reason, e.what()}, code);
    }
}

std::shared_ptr<const oracle::Translation> SqliteEngine::NativeDialect(const std::string& sql) {
    auto translation = std::make_shared<oracle::Translation>();
    std::string text;
    std::size_t copied = 0;
    int occurrence = 0;
    for (const auto& token : oracle::Tokenize(sql)) {
        if (token.kind == oracle::TokenKind::BindVariable) {
            text += sql.substr(copied, token.offset - copied);
            text += "?" + std::to_string(++occurrence);
            copied = token.offset + token.length;
        }
    }
    text += sql.substr(copied);
    translation->statements.push_back(std::move(text));
    translation->returnsRows = true;  // decided by SQLite: a statement without columns has no rows
    return translation;
}

}  // namespace db
