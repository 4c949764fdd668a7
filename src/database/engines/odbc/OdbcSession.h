// One ODBC connection, owned or adopted: what its driver and DBMS are, how its statements are
// planned (as written, or as its dialect translates them), and its cache of prepared statement
// handles.
#pragma once

#include <sql.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/engines/odbc/OdbcEngine.h"
#include "database/engines/odbc/ParameterBinding.h"
#include "database/engines/odbc/PositionalText.h"
#include "database/engines/odbc/StatementCache.h"
#include "database/engines/odbc/TextCalls.h"

namespace db {

// How one statement text of the caller runs: the driver statements in order, the last one the
// cursor of a query.
struct OdbcPlan {
    std::vector<PositionalText> statements;
    bool returnsRows = true;
    // Known result column types of the dialect ("DATE"), else empty.
    std::vector<std::string> columnTypes;
    // False for a statement that enables a role: its handles, which had the password bound, are
    // freed as soon as it is done, and the plan is not kept.
    bool reusable = true;
};

class OdbcSession : public std::enable_shared_from_this<OdbcSession> {
  public:
    // Opens a connection (environment and handle of its own).
    OdbcSession(const std::string& connectionString, OdbcOptions options);
    // Adopts `dbc`; throws when it is no connected handle.
    OdbcSession(SQLHDBC dbc, OdbcOptions options);
    ~OdbcSession();
    OdbcSession(const OdbcSession&) = delete;
    OdbcSession& operator=(const OdbcSession&) = delete;

    SQLHDBC dbc() const { return dbc_; }
    bool owned() const { return env_ != SQL_NULL_HANDLE; }
    const std::string& DbmsName() const { return dbms_; }
    const std::string& DriverName() const { return driver_; }
    // The dialect the options gave for this data source; nothing when statements run as written.
    const OdbcDialect* Dialect() const { return dialect_.get(); }
    // How text crosses the driver manager to this driver.
    TextCalls Text() const { return textCalls_; }
    // Whether no value is longer than its column's declared size (a server's rule; SQLite keeps
    // any text in any column).
    bool DeclaredSizesHold() const { return !sqliteDriver_; }
    // Whether the driver reads with SQLGetData a column that is bound (a text its buffer cut,
    // from the start) and a column before a bound one.
    bool ReadsBoundColumnsAgain() const { return readsBoundAgain_; }
    // How parameters are bound for this driver.
    BindRules Binds() const {
        return dialect_ && dialect_->datesAsDayCounts ? BindRules::SqliteDialect
               : sqliteDriver_                        ? BindRules::SqliteDriver
                                                      : BindRules::Server;
    }

    std::shared_ptr<const OdbcPlan> Plan(const std::string& sql);
    // A prepared statement handle of this driver text, from the cache when one is idle.
    SQLHSTMT Acquire(const std::string& text);
    // Closes `stmt` and keeps it for reuse within the cache's bound, or frees it when the plan
    // is not reusable.
    void Release(const OdbcPlan& plan, std::size_t index, SQLHSTMT stmt);
    // Frees every idle statement handle, before control returns to the owner of an adopted
    // connection: it may then disconnect, or reconnect on the same handle.
    void ReleaseIdleStatements() { statements_.Clear(); }
    // Throws the diagnostics of `handle` as the engine's error, or as the error the dialect says
    // its first record stands for.
    [[noreturn]] void Fail(SQLSMALLINT handleType, SQLHANDLE handle) const;
    // Runs driver text with text binds, beside the dialect (the engine's own set-up steps).
    void ExecuteDirect(const std::string& text, const std::vector<std::string>& binds);

  private:
    void Identify();
    void RegisterDatabaseFile();

    OdbcOptions options_;
    SQLHENV env_ = SQL_NULL_HANDLE;
    SQLHDBC dbc_ = SQL_NULL_HANDLE;
    std::string databaseFile_;  // a local database file the driver reads, registered as in use
    std::string dbms_;
    std::string driver_;
    bool sqliteDriver_ = false;
    std::shared_ptr<const OdbcDialect> dialect_;
    bool readsBoundAgain_ = false;
    TextCalls textCalls_ = TextCalls::Wide;
    std::unordered_map<std::string, std::shared_ptr<const OdbcPlan>> plans_;
    StatementCache statements_;
};

class OdbcConnection : public Connection {
  public:
    explicit OdbcConnection(std::shared_ptr<OdbcSession> session) : session_(std::move(session)) {}
    std::unique_ptr<Statement> Prepare(const std::string& sql) override;
    void* NativeHandle() const override { return session_->dbc(); }
    void ReleaseIdleStatements() override { session_->ReleaseIdleStatements(); }

  private:
    std::shared_ptr<OdbcSession> session_;
};

}  // namespace db
