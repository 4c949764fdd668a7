// Cost of Oracle's blank-padded comparison of CHAR columns: a join of two million-row tables on
// CHAR(8) codes, translated with the schema's types known (the join compares with blank padding)
// against the translation that knows no types (a plain binary comparison, as before the padding
// was built). Once with no index on the codes (SQLite builds an automatic one) and once with an
// index that only the plain comparison can use.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>
#include <stdexcept>
#include <string>

#include "oracle/Translator.h"
#include "oracle/base/ColumnTypes.h"
#include "oracle/runtime/functions/Functions.h"

namespace {

constexpr int kRows = 1'000'000;

sqlite3* SharedDatabase() {
    static sqlite3* db = [] {
        sqlite3* opened = nullptr;
        sqlite3_open(":memory:", &opened);
        oracle::RegisterFunctions(opened);
        sqlite3_exec(opened,
                     "CREATE TABLE A (K NUMBER(9), CODE CHAR(8));"
                     "CREATE TABLE B (K NUMBER(9), CODE CHAR(8));"
                     "CREATE TABLE BI (K NUMBER(9), CODE CHAR(8));"
                     "BEGIN",
                     nullptr, nullptr, nullptr);
        std::mt19937 random(42);
        std::uniform_int_distribution<int> codes(0, kRows);
        for (const char* table : {"A", "B"}) {
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(opened,
                               (std::string("INSERT INTO ") + table + " VALUES (?1, ?2)").c_str(),
                               -1, &insert, nullptr);
            for (int i = 0; i < kRows; ++i) {
                // Codes of different lengths, some with the trailing blanks a CHAR keeps.
                std::string code = std::to_string(codes(random));
                code.append(static_cast<std::size_t>(i % 3), ' ');
                sqlite3_bind_int(insert, 1, i);
                sqlite3_bind_text(insert, 2, code.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
        }
        sqlite3_exec(opened,
                     "INSERT INTO BI SELECT * FROM B; CREATE INDEX BI_CODE ON BI (CODE); COMMIT",
                     nullptr, nullptr, nullptr);
        return opened;
    }();
    return db;
}

void Join(benchmark::State& state, const char* table, bool padded) {
    sqlite3* db = SharedDatabase();
    const std::string oracleSql =
        std::string("SELECT COUNT(*) FROM A, ") + table + " X WHERE A.CODE = X.CODE";
    const auto translation = padded ? oracle::Translate(oracleSql, oracle::ReadColumnTypes(db))
                                    : oracle::Translate(oracleSql);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, translation.statements.back().c_str(), -1, &statement, nullptr) !=
        SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
    long long matches = 0;
    for (auto _ : state) {
        sqlite3_reset(statement);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            matches = sqlite3_column_int64(statement, 0);
        }
    }
    sqlite3_finalize(statement);
    state.counters["matches"] = static_cast<double>(matches);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void PlainJoin(benchmark::State& state) {
    Join(state, "B", false);
}
void PaddedJoin(benchmark::State& state) {
    Join(state, "B", true);
}
void PlainJoinOnIndex(benchmark::State& state) {
    Join(state, "BI", false);
}
void PaddedJoinBesideIndex(benchmark::State& state) {
    Join(state, "BI", true);
}

BENCHMARK(PlainJoin)->Unit(benchmark::kMillisecond);
BENCHMARK(PaddedJoin)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainJoinOnIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(PaddedJoinBesideIndex)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
