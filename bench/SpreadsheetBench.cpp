// The report screens' xlsx export of the 100,000-row, 57-column query against libxlsxwriter
// writing the same cells straight from the SQLite C API; also the query walk alone. The query is
// read forward-only, as the headless xlsx export reads it. Each run is a child process of its
// own, so each peak memory is its own.
#include <sqlite3.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <functional>
#include <string>

#include "InChild.h"
#include "WideTable.h"
#include "database/core/Database.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"
#include "reports/spreadsheet/SpreadsheetWriter.h"

namespace {

// The same cells as the writer: a header of column names, numbers as numbers, texts as texts.
void RawExport(const std::string& database, const std::string& out) {
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, bench::kWideSql, -1, &stmt, nullptr);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(out.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Relatório");
    workbook_add_worksheet(workbook, nullptr);
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c) {
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), sqlite3_column_name(stmt, c),
                               nullptr);
    }
    for (lxw_row_t row = 1; sqlite3_step(stmt) == SQLITE_ROW; ++row) {
        for (int c = 0; c < columns; ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) {
                worksheet_write_string(sheet, row, col,
                                       reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                       nullptr);
            } else {
                worksheet_write_number(sheet, row, col, sqlite3_column_double(stmt, c), nullptr);
            }
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    workbook_close(workbook);
}

void ProductRun(const std::string& database, const std::string& out, bool write) {
    db::Database data("Data_Base", std::make_shared<db::SqliteEngine>());
    data.SetParams(db::ParameterList::FromText("SERVER NAME=" + database));
    // Read once, forward, as the headless xlsx export reads its rows.
    db::Query query;
    query.UniDirectional = true;
    query.SQL().SetText(bench::kWideSql);
    query.Open();
    if (write) {
        reports::SpreadsheetWriter().Write(query, out);
    } else {
        for (query.First(); !query.Eof(); query.Next()) {
        }
    }
}

struct Measure {
    double seconds = 0;
    long peakKiB = 0;
    double cpuSeconds = 0;
};

}  // namespace

int main() {
    const std::string base = "/tmp/velqa-bench-xlsx-" + std::to_string(getpid());
    const std::string database = base + ".db";
    bench::CreateWideTable(database);
    const auto run = [](const std::function<void()>& work) {
        return bench::InChild<Measure>([&] {
            work();
            return Measure{};
        });
    };
    const Measure raw = run([&] { RawExport(database, base + "-raw.xlsx"); });
    const Measure walk = run([&] { ProductRun(database, "", false); });
    const Measure product = run([&] { ProductRun(database, base + "-product.xlsx", true); });
    std::printf("rows: %d x %d columns\n", bench::kRows, bench::kColumns);
    const auto line = [](const char* what, const Measure& m) {
        std::printf("%-18s: %7.3f s wall  %7.3f s cpu  peak %ld MiB\n", what, m.seconds,
                    m.cpuSeconds, m.peakKiB / 1024);
    };
    line("raw libxlsxwriter", raw);
    line("Query walk alone", walk);
    line("SpreadsheetWriter", product);
    std::printf("ratio writer/raw: wall %.2f  cpu %.2f  peak %.2f\n", product.seconds / raw.seconds,
                product.cpuSeconds / raw.cpuSeconds,
                static_cast<double>(product.peakKiB) / static_cast<double>(raw.peakKiB));
    std::printf("writer beyond the walk: %.3f s cpu  %ld MiB\n",
                product.cpuSeconds - walk.cpuSeconds, (product.peakKiB - walk.peakKiB) / 1024);
    for (const char* suffix : {".db", "-raw.xlsx", "-product.xlsx"}) {
        unlink((base + suffix).c_str());
    }
    return 0;
}
