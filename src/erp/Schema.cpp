// Runs the table and index scripts; a failure leaves the database without any of them.
#include "erp/Schema.h"

#include <sqlite3.h>

#include <stdexcept>

#include "erp/Sql.h"
#include "erp/schema/TableScripts.h"

namespace erp {
namespace {

template <typename Body>
void InTransaction(sqlite3* db, Body body) {
    Execute(db, "SAVEPOINT velqa_erp_schema");
    try {
        body();
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK TO velqa_erp_schema; RELEASE velqa_erp_schema", nullptr, nullptr,
                     nullptr);
        throw;
    }
    Execute(db, "RELEASE velqa_erp_schema");
}

void RunTableScripts(sqlite3* db) {
    Execute(db, schema::kCommercialTables);
    Execute(db, schema::kProductionTables);
    Execute(db, schema::kSystemTables);
}

}  // namespace

void CreateTables(sqlite3* db) {
    InTransaction(db, [db] { RunTableScripts(db); });
}

void CreateIndexes(sqlite3* db) {
    InTransaction(db, [db] { Execute(db, schema::kIndexes); });
}

void CreateSchema(sqlite3* db) {
    InTransaction(db, [db] {
        RunTableScripts(db);
        Execute(db, schema::kIndexes);
    });
}

}  // namespace erp
