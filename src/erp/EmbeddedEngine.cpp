// Wiring of the dialect, the function library and the routines into the SQLite engine.
#include "erp/EmbeddedEngine.h"

#include <sqlite3.h>

#include <utility>

#include "erp/Routines.h"
#include "erp/Schema.h"
#include "erp/Session.h"
#include "oracle/runtime/functions/Functions.h"

namespace erp {
namespace {

// The declared types of the stand-in schema's columns, read once from the schema itself (made
// in memory), so that the translator knows which stored numbers are dates, which texts are CHARs
// and which columns are NUMBERs.
const oracle::ColumnTypeLookup& SchemaColumnTypes() {
    static const auto types = [] {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        CreateTables(db);
        auto lookup = oracle::ReadColumnTypes(db);
        sqlite3_close(db);
        return lookup;
    }();
    return types;
}

}  // namespace

oracle::ColumnType ColumnTypeOf(const std::string& table, const std::string& column) {
    return SchemaColumnTypes()(table, column);
}

void PrepareSession(sqlite3* db, const std::string& user) {
    oracle::RegisterFunctions(db);
    RegisterErpRoutines(db);
    SetSessionUser(db, user);
}

db::SqliteOptions EmbeddedEngineOptions() {
    auto cache = std::make_shared<oracle::TranslationCache>(ColumnTypeOf);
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
