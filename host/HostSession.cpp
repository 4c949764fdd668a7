// The host's session worked through the same database layer the module uses, under the
// component name the ERP's own screens reach it by ("Data_Base"; the module's component of that
// name lives inside the module, apart from the host's). On the embedded engine the host opens and
// closes the connection; through ODBC its component connects by itself and disconnects when the
// session ends.
#include "HostSession.h"

#include <sql.h>
#include <sqlite3.h>

#include <stdexcept>

#include "database/core/Database.h"
#include "database/core/Query.h"
#include "erp/EmbeddedEngine.h"
#include "erp/OdbcEngineSetup.h"
#include "wording/SqliteMessages.h"

HostSession::HostSession(const std::string& file, const std::string& user, int company) {
    if (sqlite3_open_v2(file.c_str(), &sqlite_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const int code = sqlite_ ? sqlite3_errcode(sqlite_) : SQLITE_NOMEM;
        const std::string message = sqlite_ ? sqlite3_errmsg(sqlite_) : sqlite3_errstr(code);
        sqlite3_close(sqlite_);
        throw std::runtime_error("Não foi possível abrir o banco de dados " + file + ": " +
                                 wording::SqliteErrorText(message, code));
    }
    sqlite3_busy_timeout(sqlite_, 5000);
    database_ = std::make_unique<db::Database>("Data_Base", erp::MakeEmbeddedEngine());
    erp::PrepareSession(sqlite_, user);
    database_->AdoptHandle(sqlite_);
    LogIn(company);
}

std::unique_ptr<HostSession> HostSession::ThroughOdbc(const std::string& connection,
                                                      const std::string& user, int company) {
    std::unique_ptr<HostSession> session(new HostSession());
    session->database_ = std::make_unique<db::Database>(
        "Data_Base", std::make_shared<db::OdbcEngine>(erp::OdbcEngineOptions(
                         [connection](const db::ParameterList&) { return connection; })));
    db::ParameterList params;
    params.Add("USER NAME", user);
    session->database_->SetParams(params);
    session->database_->Open();
    session->LogIn(company);
    return session;
}

void HostSession::LogIn(int company) {
    Exec("BEGIN VELQA.SET_NLS_PARAMETERS; END;");
    db::Query q("Data_Base");
    q.SQL().SetText("BEGIN VELQA.PKG_VELQA.SET_EMPRESA(:empresa); END;");
    q.ParamByName("empresa").SetAsFloat(company);
    q.ExecSQL();
}

HostSession::~HostSession() {
    database_.reset();  // lets go of an adopted handle first; the session is the host's to end
    if (sqlite_ != nullptr) {
        sqlite3_close(sqlite_);
    }
}

bool HostSession::DisconnectOdbc() {
    if (sqlite_ != nullptr) {
        throw std::logic_error("HostSession::DisconnectOdbc on the embedded engine");
    }
    database_->ReleaseIdleStatements();
    const SQLRETURN rc = SQLDisconnect(static_cast<SQLHDBC>(Handle()));
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

void* HostSession::Handle() const {
    return database_->Handle();
}

void HostSession::Exec(const std::string& sql) {
    db::Query q("Data_Base");
    q.SQL().SetText(sql);
    q.ExecSQL();
}

double HostSession::Number(const std::string& sql) {
    db::Query q("Data_Base");
    q.SQL().SetText(sql);
    q.Open();
    return q.Fields(0).AsFloat();
}

void HostSession::WriteHandOver(
    const std::vector<std::pair<std::string, std::string>>& parameters) {
    db::Query q("Data_Base");
    q.SQL().SetText(
        "INSERT INTO velqa.velqa_session (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :C_VALUE, "
        ":N_VALUE)");
    int order = 0;
    for (const auto& [name, value] : parameters) {
        q.ParamByName("NAME").SetAsString("*BDE*" + name);
        q.ParamByName("C_VALUE").SetAsString(value);
        q.ParamByName("N_VALUE").SetAsFloat(++order);
        q.ExecSQL();
    }
}
