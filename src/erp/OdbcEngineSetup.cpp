// The SQLite data source's dialect, session user and connection string.
#include "erp/OdbcEngineSetup.h"

#include <cstdlib>

#include "database/engines/odbc/ConnectionString.h"
#include "database/engines/odbc/OdbcSession.h"
#include "erp/EmbeddedEngine.h"
#include "erp/Session.h"
#include "erp/SqliteOdbcDialect.h"
#include "oracle/runtime/session/SessionTable.h"

namespace erp {

db::OdbcOptions OdbcEngineOptions(
    std::function<std::string(const db::ParameterList&)> connectionString) {
    db::OdbcOptions options;
    options.connectionString = std::move(connectionString);
    options.dialectFor = [dialect = SqliteOdbcDialect()](const std::string& dbmsName) {
        return NamesSqlite(dbmsName) ? dialect : nullptr;
    };
    options.prepareConnection = [](db::OdbcSession& session, const db::ParameterList* own) {
        if (own == nullptr || session.Dialect() == nullptr) {
            return;
        }
        session.ExecuteDirect(oracle::kCreateSessionTableSql, {});
        session.ExecuteDirect(
            oracle::kWriteSessionValueSql,
            {kSessionUserName, SessionUserValue(own->Value("USER NAME").value_or(""))});
    };
    return options;
}

std::string SqliteOdbcConnectionString(const std::string& databaseFile) {
    // The SQLite driver reads no braces: every value goes in bare, and one it would split refused.
    return db::AttributeText("DRIVER", VELQA_SQLITE_ODBC_DRIVER, false) + ";" +
           db::AttributeText("Database", databaseFile, false) + ";NoCreat=1;Timeout=5000;" +
           db::AttributeText("LoadExt", VELQA_SQLITE_EXTENSION, false);
}

bool OdbcRequested() {
    const char* engine = std::getenv("VELQA_ENGINE");
    return engine != nullptr && std::string(engine) == "odbc";
}

std::shared_ptr<db::Engine> MakeDatabaseFileEngine() {
    if (!OdbcRequested()) {
        return MakeEmbeddedEngine();
    }
    return std::make_shared<db::OdbcEngine>(OdbcEngineOptions([](const db::ParameterList& params) {
        return SqliteOdbcConnectionString(params.Value("SERVER NAME").value_or(""));
    }));
}

}  // namespace erp
