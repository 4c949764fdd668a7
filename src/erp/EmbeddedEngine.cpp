// Wiring of the dialect, the function library and the routines into the SQLite engine.
#include "erp/EmbeddedEngine.h"

#include "erp/Routines.h"
#include "erp/Session.h"
#include "oracle/functions/Functions.h"

namespace erp {

db::SqliteOptions EmbeddedEngineOptions() {
    auto cache = std::make_shared<oracle::TranslationCache>();
    db::SqliteOptions options;
    options.dialect = [cache](const std::string& sql) { return cache->Get(sql); };
    options.prepareConnection = [](sqlite3* db, const db::ParameterList* own) {
        oracle::RegisterFunctions(db);
        RegisterErpRoutines(db);
        // A connection of our own is the session of the configured user; an adopted one keeps
        // the user its owner set.
        if (own) {
            SetSessionUser(db, own->Value("USER NAME").value_or(""));
        }
    };
    return options;
}

std::shared_ptr<db::SqliteEngine> MakeEmbeddedEngine() {
    return std::make_shared<db::SqliteEngine>(EmbeddedEngineOptions());
}

}  // namespace erp
