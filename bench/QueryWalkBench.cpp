// Opening a 100,000-row, 57-column query and walking it First to Last, through Query and
// through the raw SQLite C API on the same statement; prints rows per second, the ratio and
// the peak memory after each walk.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "WideTable.h"
#include "database/core/Database.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"

using bench::kColumns;
using bench::PeakKiB;
using bench::Seconds;

int main() {
    const std::string path = "/tmp/velqa-bench-walk-" + std::to_string(getpid()) + ".db";
    bench::CreateWideTable(path);
    const char* sql = bench::kWideSql;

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
