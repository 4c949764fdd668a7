// Opening, adopting and identifying ODBC connections; plans and prepared handles by text.
#include "database/engines/odbc/OdbcSession.h"

#include <sqlext.h>

#include <limits.h>
#include <sys/stat.h>

#include "database/core/DatabaseError.h"
#include "database/engines/odbc/ColumnBlock.h"
#include "database/engines/odbc/ConnectionString.h"
#include "database/engines/odbc/OdbcDiagnostics.h"
#include "database/engines/odbc/OdbcStatement.h"
#include "files/FilesInUse.h"
#include "oracle/RoleStatements.h"
#include "text/AsciiCase.h"

namespace db {
namespace {

std::string Info(SQLHDBC dbc, SQLUSMALLINT what) {
    SQLCHAR value[256] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetInfo(dbc, what, value, sizeof value, &length);
    if (rc == SQL_INVALID_HANDLE) {
        throw DatabaseError(Failure::NotDriverManagerConnection,
                            "the handle is no connection of the driver manager", {});
    }
    if (!OdbcSucceeded(rc)) {
        const OdbcDiagnostics diagnostics =
            ReadOdbcDiagnostics(SQL_HANDLE_DBC, dbc, TextCalls::Wide);
        throw DatabaseError(Failure::SessionNotConnected,
                            "the ODBC session received is not connected: " + diagnostics.text,
                            {diagnostics.text}, diagnostics.native, diagnostics.state);
    }
    return reinterpret_cast<const char*>(value);
}

// Debian's SQLite driver, whose ways differ (see TextCalls, BindRules, DeclaredSizesHold).
bool SqliteDriver(const std::string& dbmsName) {
    return text::AsciiLower(dbmsName).find("sqlite") != std::string::npos;
}

}  // namespace

OdbcSession::OdbcSession(const std::string& connectionString, OdbcOptions options)
    : options_(std::move(options)) {
    if (connectionString.find('\0') != std::string::npos) {
        // The driver manager reads the string up to its first null: the rest would be lost.
        throw DatabaseError(Failure::NulInConnectionString,
                            "the ODBC connection string holds a null character", {});
    }
    if (!OdbcSucceeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_))) {
        throw DatabaseError(Failure::DriverManagerUnavailable,
                            "cannot allocate the ODBC environment", {});
    }
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!OdbcSucceeded(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) {
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
        throw DatabaseError(Failure::ConnectionUnavailable,
                            "cannot allocate an ODBC connection handle", {});
    }
    // Before the driver is connected, its kind is known from the string only.
    textCalls_ = DriverReadsBraces(connectionString) ? TextCalls::Wide : TextCalls::Utf8;
    const SQLRETURN rc = DriverConnectText(dbc_, connectionString, textCalls_);
    if (!OdbcSucceeded(rc)) {
        OdbcDiagnostics diagnostics = ReadOdbcDiagnostics(SQL_HANDLE_DBC, dbc_, textCalls_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
        // Some drivers refuse without a word: the user learns at least what was tried.
        const std::string tried =
            diagnostics.text.empty() ? DescribeConnection(connectionString) : "";
        throw DatabaseError(
            Failure::ConnectionRefused,
            "cannot connect to the ODBC data source: " +
                (diagnostics.text.empty() ? "refused without diagnostic (" + tried + ")"
                                          : diagnostics.text),
            {diagnostics.text, tried}, diagnostics.native, diagnostics.state);
    }
    try {
        Identify();
    } catch (...) {
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
        throw;
    }
    RegisterDatabaseFile();
}

OdbcSession::OdbcSession(SQLHDBC dbc, OdbcOptions options)
    : options_(std::move(options)), dbc_(dbc) {
    if (dbc_ == SQL_NULL_HANDLE) {
        throw DatabaseError(Failure::InvalidSessionHandle, "null session handle", {});
    }
    Identify();
    RegisterDatabaseFile();
}

OdbcSession::~OdbcSession() {
    statements_.Clear();
    if (!databaseFile_.empty()) {
        files::UnregisterDatabaseFile(databaseFile_);
    }
    if (owned()) {
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }
}

void OdbcSession::RegisterDatabaseFile() {
    // A SQLite data source reads a local file (its Database=), which it names as the database's
    // name, on the module's own connections and on a host's alike; a server names no file.
    if (!sqliteDriver_) {
        return;
    }
    SQLCHAR file[PATH_MAX] = {};
    SQLSMALLINT length = 0;
    struct stat st {};
    if (OdbcSucceeded(SQLGetInfo(dbc_, SQL_DATABASE_NAME, file, sizeof file, &length)) &&
        length < static_cast<SQLSMALLINT>(sizeof file) &&
        stat(reinterpret_cast<const char*>(file), &st) == 0 && S_ISREG(st.st_mode)) {
        databaseFile_ = reinterpret_cast<const char*>(file);
        files::RegisterDatabaseFile(databaseFile_);
    }
}

void OdbcSession::Identify() {
    dbms_ = Info(dbc_, SQL_DBMS_NAME);
    driver_ = Info(dbc_, SQL_DRIVER_NAME);
    sqliteDriver_ = SqliteDriver(dbms_);
    dialect_ = options_.dialectFor ? options_.dialectFor(dbms_) : nullptr;
    textCalls_ = sqliteDriver_ ? TextCalls::Utf8 : TextCalls::Wide;
    SQLUINTEGER getData = 0;
    const SQLUINTEGER needed = SQL_GD_BOUND | SQL_GD_ANY_COLUMN;
    readsBoundAgain_ = OdbcSucceeded(SQLGetInfo(dbc_, SQL_GETDATA_EXTENSIONS, &getData,
                                                sizeof getData, nullptr)) &&
                       (getData & needed) == needed;
}

std::shared_ptr<const OdbcPlan> OdbcSession::Plan(const std::string& sql) {
    if (auto it = plans_.find(sql); it != plans_.end()) {
        return it->second;
    }
    auto plan = std::make_shared<OdbcPlan>();
    if (dialect_) {
        const auto translation = dialect_->translate(sql);
        for (const auto& text : translation->statements) {
            plan->statements.push_back(PositionalFromNumbered(text));
        }
        plan->returnsRows = translation->returnsRows;
        plan->columnTypes = translation->columnTypes;
    } else {
        plan->statements.push_back(PositionalFromOracle(sql));
    }
    plan->reusable = !oracle::SetsRole(sql);
    if (plan->reusable) {
        plans_.emplace(sql, plan);
    }
    return plan;
}

SQLHSTMT OdbcSession::Acquire(const std::string& text) {
    SQLHSTMT stmt = statements_.Take(text);
    if (stmt != SQL_NULL_HANDLE) {
        return stmt;
    }
    if (!OdbcSucceeded(SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &stmt))) {
        ThrowOdbcError(SQL_HANDLE_DBC, dbc_, textCalls_);
    }
    if (!OdbcSucceeded(PrepareText(stmt, text, textCalls_))) {
        try {
            Fail(SQL_HANDLE_STMT, stmt);
        } catch (...) {
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
            throw;
        }
    }
    return stmt;
}

void OdbcSession::Fail(SQLSMALLINT handleType, SQLHANDLE handle) const {
    if (dialect_ && dialect_->error) {
        if (const auto record = ReadOdbcRecord(handleType, handle, 1, textCalls_)) {
            throw dialect_->error(*record);
        }
    }
    ThrowOdbcError(handleType, handle, textCalls_);
}

void OdbcSession::Release(const OdbcPlan& plan, std::size_t index, SQLHSTMT stmt) {
    if (stmt == SQL_NULL_HANDLE) {
        return;
    }
    if (!plan.reusable) {
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return;
    }
    SQLFreeStmt(stmt, SQL_CLOSE);
    SQLFreeStmt(stmt, SQL_RESET_PARAMS);
    ColumnBlock::Unbind(stmt);
    statements_.Put(plan.statements[index].text, stmt);
}

void OdbcSession::ExecuteDirect(const std::string& text, const std::vector<std::string>& binds) {
    auto plan = std::make_shared<OdbcPlan>();
    plan->statements.push_back(PositionalFromNumbered(text));
    plan->returnsRows = false;
    OdbcStatement statement(shared_from_this(), std::move(plan));
    for (std::size_t i = 0; i < binds.size(); ++i) {
        statement.Bind(static_cast<int>(i) + 1, Variant(binds[i]));
    }
    statement.Execute();
}

std::unique_ptr<Statement> OdbcConnection::Prepare(const std::string& sql) {
    return std::make_unique<OdbcStatement>(session_, session_->Plan(sql));
}

}  // namespace db
