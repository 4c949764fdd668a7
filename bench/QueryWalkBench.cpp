// Opening a 100,000-row, 57-column query and walking it First to Last, through Query and
// through the raw SQLite C API on the same statement; prints rows per second, the ratio and
// the peak memory after each walk.
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "database/core/Database.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 57;

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A table shaped like the box query's result: fixed-width texts and a few numbers.
void CreateTable(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string create = "CREATE TABLE caixa (";
    std::string select = "SELECT ";
    for (int c = 0; c < kColumns; ++c) {
        const std::string name = "C" + std::to_string(c);
        create += (c ? ", " : "") + name;
        select += c ? ", " : "";
        select += c % 5 == 0 ? "i * 1.5 + " + std::to_string(c)
                             : "printf('%0" + std::to_string(6 + c % 30) + "d', i + " +
                                   std::to_string(c) + ")";
    }
    create += ");";
    const std::string fill =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < " +
        std::to_string(kRows) + ") INSERT INTO caixa " + select + " FROM n;";
    sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    const std::string path = "/tmp/velqa-bench-walk-" + std::to_string(getpid()) + ".db";
    CreateTable(path);
    const char* sql = "SELECT * FROM caixa";

    // Raw C API: step every row and read every column as the Query does.
    auto start = std::chrono::steady_clock::now();
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr);
    long bytes = 0;
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < kColumns; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) {
                bytes += sqlite3_column_bytes(stmt, c);
            } else {
                bytes += static_cast<long>(sqlite3_column_double(stmt, c)) & 1;
            }
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    const double rawSeconds = Seconds(start);
    const long rawPeak = PeakKiB();

    start = std::chrono::steady_clock::now();
    db::Database database("Data_Base", std::make_shared<db::SqliteEngine>());
    database.SetParams(db::ParameterList::FromText("SERVER NAME=" + path));
    db::Query query;
    query.SQL().SetText(sql);
    query.Open();
    int walked = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        ++walked;
    }
    query.Last();
    const double querySeconds = Seconds(start);
    const long queryPeak = PeakKiB();
    query.Close();
    unlink(path.c_str());

    std::printf("rows: %d x %d columns (raw read %ld text bytes)\n", rows, kColumns, bytes);
    std::printf("raw SQLite C API : %8.0f rows/s  %.3f s  peak %ld MiB\n", rows / rawSeconds,
                rawSeconds, rawPeak / 1024);
    std::printf("Query First..Last: %8.0f rows/s  %.3f s  peak %ld MiB\n", walked / querySeconds,
                querySeconds, queryPeak / 1024);
    std::printf("ratio Query/raw time: %.2f\n", querySeconds / rawSeconds);
    return walked == rows ? 0 : 1;
}
