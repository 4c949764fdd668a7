// Opening a 100,000-row, 57-column query and walking it First to Last, through Query (row cache
// and forward-only) and through the raw SQLite C API on the same statement; prints rows per
// second, the ratios and the peak memory of each walk, each measured in a process of its own
// (the fastest of five).
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "InChild.h"
#include "WideTable.h"
#include "database/core/Database.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"

namespace {

using bench::kColumns;
using bench::kRows;

constexpr int kRuns = 5;  // the fastest of five walks counts

struct Walk {
    double seconds = 0;
    long peakKiB = 0;
    long rows = 0;
    long textBytes = 0;
};

// Raw C API: step every row and read every column as the Query does.
Walk RawWalk(const std::string& path, const std::string& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr);
    Walk w;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < kColumns; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) {
                w.textBytes += sqlite3_column_bytes(stmt, c);
            } else {
                w.textBytes += static_cast<long>(sqlite3_column_double(stmt, c)) & 1;
            }
        }
        ++w.rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    return w;
}

// Query: open, First to Last, then Last (the row cache's walk ends there as a grid's would).
Walk QueryWalk(const std::string& path, const std::string& sql, bool forwardOnly) {
    db::Database database("Data_Base", std::make_shared<db::SqliteEngine>());
    database.SetParams(db::ParameterList::FromText("SERVER NAME=" + path));
    db::Query query;
    query.UniDirectional = forwardOnly;
    query.SQL().SetText(sql);
    query.Open();
    Walk w;
    for (query.First(); !query.Eof(); query.Next()) {
        ++w.rows;
    }
    query.Last();
    return w;
}

}  // namespace

int main() {
    const std::string path = "/tmp/velqa-bench-walk-" + std::to_string(getpid()) + ".db";
    bench::CreateWideTable(path);
    const std::string all = bench::kWideSql;
    const std::string tenth = all + " LIMIT " + std::to_string(kRows / 10);

    const auto walks = bench::FastestInRounds<Walk>(
        kRuns,
        {[&] { return RawWalk(path, all); }, [&] { return QueryWalk(path, all, false); },
         [&] { return QueryWalk(path, all, true); }, [&] { return QueryWalk(path, tenth, true); }});
    const Walk& raw = walks[0];
    const Walk& cached = walks[1];
    const Walk& forward = walks[2];
    const Walk& forwardTenth = walks[3];
    unlink(path.c_str());

    std::printf("rows: %ld x %d columns (raw read %ld text bytes, %ld MiB)\n", raw.rows, kColumns,
                raw.textBytes, raw.textBytes >> 20);
    const auto line = [&](const char* what, const Walk& w) {
        std::printf("%-28s %8.0f rows/s  %.3f s  peak %4ld MiB  time/raw %.2f\n", what,
                    static_cast<double>(w.rows) / w.seconds, w.seconds, w.peakKiB / 1024,
                    w.seconds / raw.seconds);
    };
    line("raw SQLite C API", raw);
    line("Query First..Last", cached);
    line("Query forward-only", forward);
    line("Query forward-only, 1/10", forwardTenth);
    std::printf("row cache peak / raw text: %.2f\n",
                static_cast<double>(cached.peakKiB) * 1024.0 / static_cast<double>(raw.textBytes));
    std::printf("forward-only peak, all rows / a tenth: %.2f\n",
                static_cast<double>(forward.peakKiB) / static_cast<double>(forwardTenth.peakKiB));
    return cached.rows == raw.rows && forward.rows == raw.rows ? 0 : 1;
}
