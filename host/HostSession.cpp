// The host's session on the embedded default database, worked through the same database layer
// the module uses, under the component name the ERP's own screens reach it by ("Data_Base"; the
// module's component of that name lives inside the module, apart from the host's).
#include "HostSession.h"

#include <sqlite3.h>

#include <stdexcept>

#include "database/core/Database.h"
#include "database/core/Query.h"
#include "erp/EmbeddedEngine.h"

HostSession::HostSession(const std::string& file, const std::string& user, int company) {
    if (sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::string message = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
        sqlite3_close(handle_);
        throw std::runtime_error("Cannot open " + file + ": " + message);
    }
    sqlite3_busy_timeout(handle_, 5000);
    database_ = std::make_unique<db::Database>("Data_Base", erp::MakeEmbeddedEngine());
    erp::PrepareSession(handle_, user);
    database_->AdoptHandle(handle_);
    Exec("BEGIN VELQA.SET_NLS_PARAMETERS; END;");
    db::Query q("Data_Base");
    q.SQL().SetText("BEGIN VELQA.PKG_VELQA.SET_EMPRESA(:empresa); END;");
    q.ParamByName("empresa").SetAsFloat(company);
    q.ExecSQL();
}

HostSession::~HostSession() {
    database_.reset();  // lets go of the handle first; the session is the host's to end
    sqlite3_close(handle_);
}

void HostSession::Exec(const std::string& sql) {
    db::Query q("Data_Base");
    q.SQL().SetText(sql);
    q.ExecSQL();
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
