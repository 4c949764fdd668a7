// Orchestrates the demo data: tables, reference rows, named cases, bulk, indexes, statistics.
#include "erp/demo/DemoDatabase.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "erp/RolePassword.h"
#include "erp/Schema.h"
#include "erp/Sql.h"
#include "erp/demo/BulkShipments.h"
#include "erp/demo/MasterData.h"
#include "erp/demo/NamedCases.h"
#include "erp/demo/Random.h"
#include "erp/demo/ShipmentBuilder.h"

namespace erp::demo {
namespace {

constexpr const char* kApplicationRole = "VELQA_USER";

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

}  // namespace

void FillDemoDatabase(sqlite3* db, const DemoOptions& options) {
    if (options.rolePassword.empty()) {
        throw std::invalid_argument("the role password is missing");
    }
    Execute(db, "BEGIN");
    try {
        // Rows go in before the indexes: building an index once is faster than keeping it.
        CreateTables(db);
        Random random(options.seed);
        const MasterData master = WriteMasterData(
            db, random, std::clamp<std::int64_t>(60 + options.boxes / 1000, 60, 3000));
        {
            ShipmentBuilder builder(db, random, master);
            cases::WriteNamedCases(builder);
            WriteBulkShipments(builder, options.boxes);
        }
        CreateIndexes(db);
        SetRolePassword(db, kApplicationRole, options.rolePassword);
        Execute(db, "ANALYZE");
        Execute(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void WriteDemoDatabase(const std::string& path, const DemoOptions& options) {
    if (options.rolePassword.empty()) {
        throw std::invalid_argument("the role password is missing");
    }
    const std::filesystem::path target(path);
    const std::filesystem::path building = target.string() + ".building";
    std::filesystem::remove(building);
    try {
        {
            Connection connection;
            if (sqlite3_open_v2(building.c_str(), &connection.db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
                ThrowSqliteError(connection.db, "creating " + building.string());
            }
            // The file is discarded on any failure, so the load needs no journal.
            Execute(connection.db,
                    "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
                    " PRAGMA cache_size = -131072");
            FillDemoDatabase(connection.db, options);
            // Write-ahead logging, kept in the file: a session reading a result never blocks
            // another session's writes, nor the reverse.
            Execute(connection.db, "PRAGMA journal_mode = WAL");
        }
        std::filesystem::rename(building, target);
    } catch (...) {
        std::filesystem::remove(building);
        throw;
    }
}

}  // namespace erp::demo
