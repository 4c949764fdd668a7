// Cost of the Oracle-semantics functions on a million rows, against SQLite's native formatting and
// arithmetic of the same values (the exact decimal arithmetic against SQLite's binary doubles),
// and the cost of reading the NLS session that the per-connection cache saves.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>
#include <stdexcept>
#include <string>

#include "oracle/runtime/functions/Functions.h"
#include "oracle/runtime/session/Nls.h"

namespace {

// Most queries registered below come as a native form and an ora_ form over the same columns, so
// their times can be compared directly. WalkQuery prepares one, steps it to the end in every
// iteration and adds up the size of its first column. All of them share the in-memory table that
// SharedDatabase fills on first use, so a benchmark that changed its rows or its NLS settings
// would alter the later ones.
constexpr int kRows = 1'000'000;

// One connection with kRows weights (kg, three decimals) and dates, in a comma session.
sqlite3* SharedDatabase() {
    // The static initialiser runs once, and the connection stays open until the process ends.
    static sqlite3* db = [] {
        sqlite3* opened = nullptr;
        sqlite3_open(":memory:", &opened);
        oracle::RegisterFunctions(opened);
        oracle::SetNls(opened, oracle::NlsSettings{',', '.', "DD/MM/RRRR"});
        sqlite3_exec(opened, "CREATE TABLE box (weight REAL, label_date REAL)", nullptr, nullptr,
                     nullptr);
        // One transaction spans all the inserts; otherwise each would commit by itself.
        sqlite3_exec(opened, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(opened, "INSERT INTO box VALUES (?1, ?2)", -1, &insert, nullptr);
        // The fixed seed repeats the same random sequence in every run, which keeps runs
        // comparable.
        std::mt19937 random(42);
        std::uniform_int_distribution<int> grams(0, 1'500'000);
        std::uniform_int_distribution<int> seconds(0, 3 * 365 * 86400);
        for (int i = 0; i < kRows; ++i) {
            sqlite3_bind_double(insert, 1, grams(random) / 1000.0);
            // The whole part counts days and the fraction is the time of day: 43200 seconds give
            // 45000.5, noon. The values span 45000 to 46095.
            sqlite3_bind_double(insert, 2, 45000 + seconds(random) / 86400.0);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(opened, "COMMIT", nullptr, nullptr, nullptr);
        return opened;
    }();
    return db;
}

// Runs the query over every row, reading its text as a caller would.
void WalkQuery(benchmark::State& state, const char* sql) {
    // Fetched before the timed loop, so filling the table is not measured; nor is preparing the
    // statement.
    sqlite3* db = SharedDatabase();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        sqlite3_reset(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Asking for the byte count turns a numeric result into text, so the native arithmetic
            // queries pay for that conversion too.
            bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
        }
    }
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(statement);
    // The rate multiplies kRows by the iterations, so it counts table rows read, even for the
    // sums, which return one row.
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kRows),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK_CAPTURE(WalkQuery, native_printf_weight, "SELECT printf('%11.3f', weight) FROM box")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkQuery, ora_to_char_weight,
                  "SELECT ora_to_char(weight, '999999D999') FROM box")
    ->Unit(benchmark::kMillisecond);
// In the comma session 12.345 becomes 12,345 once trimmed, then 12345, then 012345 after padding.
BENCHMARK_CAPTURE(WalkQuery, ora_export_weight_field,
                  "SELECT ora_lpad(ora_replace(ora_trim(ora_to_char(weight, '999999D999')), ',',"
                  " ''), 6, 0) FROM box")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkQuery, native_text_of_number, "SELECT 'x' || weight FROM box")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkQuery, ora_concat_number, "SELECT ora_concat('x', weight) FROM box")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkQuery, native_multiply, "SELECT weight * 1000 FROM box")
    ->Unit(benchmark::kMillisecond);
// Each $ stands for the next argument after the expression.
BENCHMARK_CAPTURE(WalkQuery, ora_arith_multiply, "SELECT ora_arith('$ * 1000', weight) FROM box")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkQuery, native_add, "SELECT weight + label_date FROM box")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkQuery, ora_arith_add,
                  "SELECT ora_arith('$ + $', weight, label_date) FROM box")
    ->Unit(benchmark::kMillisecond);
// 12.345 times 1000 is 12345, formatted as 0012345. The comma has no counterpart in the second
// list, so translate drops it.
BENCHMARK_CAPTURE(WalkQuery, ora_arith_bar_code_weight,
                  "SELECT ora_to_char(ora_translate(ora_arith('$ * 1000', weight), '0123456789,',"
                  " '0123456789'), '0000000') FROM box")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkQuery, native_sum, "SELECT sum(weight) FROM box")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkQuery, ora_sum, "SELECT ora_sum(weight) FROM box")
    ->Unit(benchmark::kMillisecond);
// strftime reads a number as a Julian day, so the offset moves the day count onto that scale:
// 45000 becomes 2460018.5, which prints as 15/03/2023 00:00:00.
BENCHMARK_CAPTURE(WalkQuery, native_strftime_date,
                  "SELECT strftime('%d/%m/%Y %H:%M:%S', label_date + 2415018.5) FROM box")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkQuery, ora_to_char_date,
                  "SELECT ora_to_char(label_date, 'dd/mm/yyyy hh24:mi:ss') FROM box")
    ->Unit(benchmark::kMillisecond);

// What every call would pay if the functions read the session table instead of the cache.
static void ReadNlsFromTable(benchmark::State& state) {
    sqlite3* db = SharedDatabase();
    for (auto _ : state) {
        benchmark::DoNotOptimize(oracle::GetNls(db));
    }
}
// One iteration is a single read, not a million rows, hence microseconds.
BENCHMARK(ReadNlsFromTable)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
