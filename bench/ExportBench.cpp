// The box query and the export on a 1,000,000-box demo database, for the largest manifest,
// three ways: through the product (Query, writer); through the raw SQLite C API stepping the
// product's translated statement and writing the same bytes by column position ("translated");
// and the same box query hand-written for plain SQLite (bench/PlainBoxQuery.sql, native
// functions only) with the same C writer ("plain"), what a user would script instead. The files
// of the three are compared byte for byte. Then the product through the ODBC engine (unixODBC
// and the SQLite ODBC driver with the functions extension) against the embedded engine. Each
// measurement runs in a child process of its own, so that its peak memory is its own, and the
// fastest CPU time of fifteen interleaved rounds counts. The database is made on first use
// (VELQA_BENCH_DB, default /tmp/velqa-bench-1m.db).
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "CExport.h"
#include "InChild.h"
#include "database/core/Database.h"
#include "database/core/Query.h"
#include "erp/EmbeddedEngine.h"
#include "erp/OdbcEngineSetup.h"
#include "erp/demo/DemoDatabase.h"
#include "export/job/WriteAndCheck.h"
#include "export/query/BoxQueries.h"
#include "export/writer/Layouts.h"
#include "export/writer/Windows1252.h"
#include "files/AtomicFile.h"
#include "oracle/Translator.h"
#include "oracle/lexer/Lexer.h"
#include "text/Utf8.h"

namespace {

using bench::Document;

std::string DatabasePath() {
    const char* path = std::getenv("VELQA_BENCH_DB");
    return path ? path : "/tmp/velqa-bench-1m.db";
}

Document LargestManifest() {
    sqlite3* db = bench::OpenWithFunctions(DatabasePath());
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT P.CODIGO_EMPRESA, P.SEQUENCIAL_ROMANEIO FROM VELQA_VEN__PEDIDO P "
        "JOIN VELQA_VEN__ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
        "JOIN VELQA_VEN__ITEM_PEDIDO_LOTE IPL "
        "ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
        "JOIN VELQA_PCP__LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = "
        "IPL.ID_ITEM_PEDIDO_LOTE "
        "WHERE P.SEQUENCIAL_ROMANEIO IS NOT NULL "
        "GROUP BY 1, 2 ORDER BY COUNT(*) DESC LIMIT 1",
        -1, &st, nullptr);
    Document d;
    if (sqlite3_step(st) == SQLITE_ROW) {
        d = {sqlite3_column_double(st, 0), sqlite3_column_double(st, 1)};
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return d;
}

// The product's way: Query on the embedded engine (or the ODBC one), read forward-only as the
// headless export reads it, then the writer with its layout check, as every export file is written.
long ProductRun(const Document& d, const exporter::Layout* layout, const std::string& out,
                bool odbc = false) {
    db::Database database("Data_Base",
                          odbc ? std::make_shared<db::OdbcEngine>(
                                     erp::OdbcEngineOptions([](const db::ParameterList&) {
                                         return erp::SqliteOdbcConnectionString(DatabasePath());
                                     }))
                               : std::shared_ptr<db::Engine>(erp::MakeEmbeddedEngine()));
    database.SetParams(
        db::ParameterList::FromText("SERVER NAME=" + DatabasePath() + "\nUSER NAME=VELQA_GERENTE"));
    db::Query nls;
    nls.SQL().SetText("BEGIN VELQA.SET_NLS_PARAMETERS; END;");
    nls.ExecSQL();
    db::Query q;
    q.SQL().SetText(bench::BoxQueryText(layout ? *layout : exporter::Layout::Torvanel));
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(d.empresa);
    q.ParamByName("TIPO").SetAsString("R");
    q.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(d.romaneio);
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(0);
    q.UniDirectional = true;
    q.Open();
    if (!layout) {
        long rows = 0;
        for (; !q.Eof(); q.Next()) {
            for (int c = 0; c < q.FieldCount(); ++c) {
                q.Fields(c).Cell();
            }
            ++rows;
        }
        return rows;
    }
    files::AtomicFile file(out);
    const long rows = exporter::WriteAndCheck(q, *layout, file).lines;
    file.Commit();
    return rows;
}

struct Measure {
    double seconds = 0;
    long peakKiB = 0;
    double cpuSeconds = 0;
    long rows = 0;
};

// Each of `works` run kRounds times in interleaved rounds, each run in a child process; each
// one's fastest round by CPU time, with its peak memory and row count. The runs last tens of
// milliseconds, so many rounds are cheap and keep the neighbours' load out of the ratios.
constexpr int kRounds = 15;
std::vector<Measure> Fastest(const std::vector<std::function<long()>>& works) {
    std::vector<std::function<Measure()>> counted;
    for (const auto& work : works) {
        counted.emplace_back([work] {
            Measure m;
            m.rows = work();
            return m;
        });
    }
    return bench::FastestInRounds<Measure>(kRounds, counted);
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Report(const char* what, const char* name, const Measure& m, const Measure& plain) {
    std::printf("%-22s %-10s rows %6ld  cpu %7.3f s  wall %7.3f s  %4ld MiB  ÷ plain %.2f\n", what,
                name, m.rows, m.cpuSeconds, m.seconds, m.peakKiB / 1024,
                m.cpuSeconds / plain.cpuSeconds);
}

// The sections to run: those named on the command line (query, layouts, odbc), else all.
bool Runs(int argc, char** argv, std::string_view section) {
    return argc < 2 || std::find(argv + 1, argv + argc, section) != argv + argc;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::filesystem::exists(DatabasePath())) {
        std::printf("writing the 1,000,000-box demo database %s ...\n", DatabasePath().c_str());
        erp::demo::WriteDemoDatabase(DatabasePath(),
                                     {.boxes = 1000000, .seed = 27531, .rolePassword = "bench"});
    }
    const Document d = LargestManifest();
    std::printf("largest manifest: %.0f (company %.0f); CPU times, fastest of %d rounds\n",
                d.romaneio, d.empresa, kRounds);
    if (Runs(argc, argv, "query")) {
        // Ten runs in each child: a manifest's query lasts a few tens of milliseconds, near the
        // resolution of the CPU clock.
        const auto tenTimes = [](const std::function<long()>& run) {
            return std::function<long()>([run] {
                long rows = 0;
                for (int i = 0; i < 10; ++i) {
                    rows += run();
                }
                return rows;
            });
        };
        const auto best = Fastest(
            {tenTimes([&] { return ProductRun(d, nullptr, ""); }), tenTimes([&] {
                 return bench::CRun(DatabasePath(), bench::Statement::Translated, d, nullptr, "");
             }),
             tenTimes([&] {
                 return bench::CRun(DatabasePath(), bench::Statement::Plain, d, nullptr, "");
             })});
        const char* what = "box query ×10, cells";
        Report(what, "product", best[0], best[2]);
        Report(what, "translated", best[1], best[2]);
        Report(what, "plain", best[2], best[2]);
    }
    // The 127 layout reads a query of its own, which has no hand-written plain form here.
    const std::tuple<const char*, exporter::Layout, bool> layouts[] = {
        {"export erp", exporter::Layout::Torvanel, true},
        {"export 203", exporter::Layout::P203, true},
        {"export 127", exporter::Layout::P127, false}};
    for (const auto& [name, layout, withPlain] : layouts) {
        if (!Runs(argc, argv, "layouts")) {
            break;
        }
        const std::string files[] = {"/tmp/velqa-bench-product.txt",
                                     "/tmp/velqa-bench-translated.txt",
                                     "/tmp/velqa-bench-plain.txt"};
        std::vector<std::function<long()>> works = {
            [&] { return ProductRun(d, &layout, files[0]); },
            [&] {
                return bench::CRun(DatabasePath(), bench::Statement::Translated, d, &layout,
                                   files[1]);
            }};
        if (withPlain) {
            works.emplace_back([&] {
                return bench::CRun(DatabasePath(), bench::Statement::Plain, d, &layout, files[2]);
            });
        }
        const auto best = Fastest(works);
        const Measure& base = withPlain ? best[2] : best[1];
        Report(name, "product", best[0], base);
        Report(name, "translated", best[1], base);
        if (withPlain) {
            Report(name, "plain", best[2], base);
        }
        const std::string product = Bytes(files[0]);
        std::printf("%-22s same bytes: translated %s%s\n", "",
                    product == Bytes(files[1]) ? "yes" : "NO",
                    withPlain ? (product == Bytes(files[2]) ? ", plain yes" : ", plain NO") : "");
    }
    for (const auto& [name, layout, withPlain] : layouts) {
        if (!Runs(argc, argv, "odbc")) {
            break;
        }
        const std::string embeddedFile = "/tmp/velqa-bench-embedded.txt";
        const std::string odbcFile = "/tmp/velqa-bench-odbc.txt";
        const auto best = Fastest({[&] { return ProductRun(d, &layout, odbcFile, true); },
                                   [&] { return ProductRun(d, &layout, embeddedFile); }});
        std::printf(
            "%-22s rows %6ld  odbc %7.3f s %5ld MiB  embedded %7.3f s %5ld MiB  ratio "
            "%.2f  same bytes: %s\n",
            name, best[0].rows, best[0].cpuSeconds, best[0].peakKiB / 1024, best[1].cpuSeconds,
            best[1].peakKiB / 1024, best[0].cpuSeconds / best[1].cpuSeconds,
            Bytes(odbcFile) == Bytes(embeddedFile) ? "yes" : "NO");
    }
    return 0;
}
