// Opening a 100,000-row, 57-column query and walking it First to Last, through Query (row cache
// and forward-only) and through the raw SQLite C API on the same statement; prints rows per
// second, the ratios and the peak memory of each walk, each measured in a process of its own
// (the fastest of five interleaved rounds by CPU time, which a shared machine's load stretches
// far less than the wall clock).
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
    double cpuSeconds = 0;
    long peakKiB = 0;
    long rows = 0;
    long textBytes = 0;
    long sum = 0;  // of every text's first byte and every number's parity: the values were read

    void Text(const unsigned char* text, std::size_t bytes) {
        textBytes += static_cast<long>(bytes);
        sum += bytes ? text[0] : 0;
    }
    void Number(double value) { sum += static_cast<long>(value) & 1; }
};

// Raw C API: step every row and read every value, each text's bytes and each number. The
// connection is opened as the SQLite engine opens its own (no mutex: one thread per connection),
// so that the ratio is the cost of Query alone.
Walk RawWalk(const std::string& path, const std::string& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr);
    Walk w;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < kColumns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_TEXT:
                    w.Text(sqlite3_column_text(stmt, c),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
                    break;
                case SQLITE_NULL:
                    break;
                default:
                    w.Number(sqlite3_column_double(stmt, c));
            }
        }
        ++w.rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    return w;
}

// Query: open, First to Last reading every field's value as the raw walk does, then Last (the
// row cache's walk ends there as a grid's would).
Walk QueryWalk(const std::string& path, const std::string& sql, bool forwardOnly) {
    db::Database database("Data_Base", std::make_shared<db::SqliteEngine>());
    database.SetParams(db::ParameterList::FromText("SERVER NAME=" + path));
    db::Query query;
    query.UniDirectional = forwardOnly;
    query.SQL().SetText(sql);
    query.Open();
    Walk w;
    for (query.First(); !query.Eof(); query.Next()) {
        for (int c = 0; c < kColumns; ++c) {
            const db::CellView cell = query.Fields(c).Cell();
            if (cell.type == db::VariantType::Text) {
                w.Text(reinterpret_cast<const unsigned char*>(cell.text.data()), cell.text.size());
            } else if (!cell.IsNull()) {
                w.Number(cell.ToDouble());
            }
        }
        ++w.rows;
    }
    query.Last();
    return w;
}

}  // namespace

// With arguments (raw, cached or forward, and a database file made on the first such run and
// kept), runs that one walk in this process and nothing else, for a profiler to look at.
int main(int argc, char** argv) {
    const std::string all = bench::kWideSql;
    if (argc == 3) {
        const std::string which = argv[1];
        const std::string kept = argv[2];
        if (access(kept.c_str(), F_OK) != 0) {
            bench::CreateWideTable(kept);
        }
        const Walk w = which == "raw"      ? RawWalk(kept, all)
                       : which == "cached" ? QueryWalk(kept, all, false)
                                           : QueryWalk(kept, all, true);
        return w.rows == kRows ? 0 : 1;
    }
    const std::string path = "/tmp/velqa-bench-walk-" + std::to_string(getpid()) + ".db";
    bench::CreateWideTable(path);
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
        std::printf("%-28s %8.0f rows/s  CPU %.3f s  wall %.3f s  peak %4ld MiB  CPU/raw %.2f\n",
                    what, static_cast<double>(w.rows) / w.cpuSeconds, w.cpuSeconds, w.seconds,
                    w.peakKiB / 1024, w.cpuSeconds / raw.cpuSeconds);
    };
    line("raw SQLite C API", raw);
    line("Query First..Last", cached);
    line("Query forward-only", forward);
    line("Query forward-only, 1/10", forwardTenth);
    std::printf("row cache peak / raw text: %.2f\n",
                static_cast<double>(cached.peakKiB) * 1024.0 / static_cast<double>(raw.textBytes));
    std::printf("forward-only peak, all rows / a tenth: %.2f\n",
                static_cast<double>(forward.peakKiB) / static_cast<double>(forwardTenth.peakKiB));
    const auto same = [&](const Walk& w) { return w.rows == raw.rows && w.sum == raw.sum; };
    if (!same(cached) || !same(forward)) {
        std::printf("the walks read other values than the raw C API\n");
        return 1;
    }
    return 0;
}
