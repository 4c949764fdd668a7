// Wiring of the dialect, the function library and the routines into the SQLite engine.
#include "erp/EmbeddedEngine.h"

#include "erp/Routines.h"
#include "erp/Session.h"
#include "oracle/functions/Functions.h"

namespace erp {

void PrepareSession(sqlite3* db, const std::string& user) {
    oracle::RegisterFunctions(db);
    RegisterErpRoutines(db);
    SetSessionUser(db, user);
}

db::SqliteOptions EmbeddedEngineOptions() {
    auto cache = std::make_shared<oracle::TranslationCache>();
    db::SqliteOptions options;
    options.dialect = [cache](const std::string& sql) { return cache->Get(sql); };
    options.prepareConnection = [](sqlite3* db, const db::ParameterList* own) {
        if (own) {
            PrepareSession(db, own->Value("USER NAME").value_or(""));
        }
    };
    return options;
}

std::shared_ptr<db::SqliteEngine> MakeEmbeddedEngine() {
    return std::make_shared<db::SqliteEngine>(EmbeddedEngineOptions());
}

}  // namespace erp
