// Wiring of the dialect, the function library and the routines into the SQLite engine.
#include "erp/EmbeddedEngine.h"

#include <sqlite3.h>

#include <set>
#include <utility>

#include "erp/Routines.h"
#include "erp/Schema.h"
#include "erp/Session.h"
#include "oracle/functions/Functions.h"

namespace erp {
namespace {

// The DATE columns of the stand-in schema, read once from the schema itself (made in memory),
// so that the translator knows which stored numbers are dates.
const std::set<std::pair<std::string, std::string>>& DateColumns() {
    static const auto columns = [] {
        std::set<std::pair<std::string, std::string>> found;
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        CreateTables(db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            db,
            "SELECT m.name, p.name FROM sqlite_schema m, pragma_table_info(m.name) p "
            "WHERE m.type = 'table' AND upper(p.type) = 'DATE'",
            -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            found.emplace(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                          reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return found;
    }();
    return columns;
}

}  // namespace

bool IsDateColumn(const std::string& table, const std::string& column) {
    return DateColumns().count({table, column}) > 0;
}

void PrepareSession(sqlite3* db, const std::string& user) {
    oracle::RegisterFunctions(db);
    RegisterErpRoutines(db);
    SetSessionUser(db, user);
}

db::SqliteOptions EmbeddedEngineOptions() {
    auto cache = std::make_shared<oracle::TranslationCache>(IsDateColumn);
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
