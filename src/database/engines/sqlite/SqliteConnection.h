// A SQLite connection, owned or adopted, with its cache of prepared statements by text.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/engines/sqlite/SqliteEngine.h"

struct sqlite3_stmt;

namespace db {

// The part of a connection that its statements share, so that a statement outliving its
// connection object never touches a freed handle.
class SqliteSession {
  public:
    SqliteSession(sqlite3* db, bool owned, SqliteOptions options);
    ~SqliteSession();

    sqlite3* db() const { return db_; }
    std::shared_ptr<const oracle::Translation> Translate(const std::string& sql);
    // A prepared statement of this SQLite text, from the cache when one is idle.
    sqlite3_stmt* Acquire(const std::string& sqliteText);
    void Release(const std::string& sqliteText, sqlite3_stmt* stmt);
    [[noreturn]] void Fail() const;

  private:
    sqlite3* db_;
    bool owned_;
    SqliteOptions options_;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
};

class SqliteConnection : public Connection {
  public:
    explicit SqliteConnection(std::shared_ptr<SqliteSession> session)
        : session_(std::move(session)) {}
    std::unique_ptr<Statement> Prepare(const std::string& sql) override;
    void* NativeHandle() const override;

  private:
    std::shared_ptr<SqliteSession> session_;
};

}  // namespace db
