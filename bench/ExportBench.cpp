// The box query and the export on a 1,000,000-box demo database, for the largest manifest:
// through the product (Query, writer) and through the raw SQLite C API on the same translated
// statement writing the same bytes, and the product through the ODBC engine (unixODBC and the
// SQLite ODBC driver with the functions extension) against the embedded engine. Each measurement
// runs in a child process of its own, so that its peak memory is its own, and the fastest of
// fifteen rounds counts. The database is made on first use (VELQA_BENCH_DB, default
// /tmp/velqa-bench-1m.db).
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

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

std::string DatabasePath() {
    const char* path = std::getenv("VELQA_BENCH_DB");
    return path ? path : "/tmp/velqa-bench-1m.db";
}

std::string QueryText(exporter::Layout layout) {
    return layout == exporter::Layout::P127 ? exporter::Q127Sql(exporter::kDefaultReceiverCnpj)
                                            : exporter::MainTableSql();
}

struct Document {
    double empresa = 0;
    double romaneio = 0;
};

sqlite3* OpenRaw() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    erp::PrepareSession(db, "VELQA_GERENTE");
    sqlite3_exec(db, "SELECT velqa__set_nls_parameters()", nullptr, nullptr, nullptr);
    return db;
}

Document LargestManifest() {
    sqlite3* db = OpenRaw();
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

void BindByOccurrence(sqlite3_stmt* st, const std::string& oracleSql, const Document& d,
                      const char* tipo) {
    const auto names = oracle::BindVariableOccurrences(oracleSql);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        if (names[i] == "TIPO") {
            sqlite3_bind_text(st, position, tipo, -1, SQLITE_STATIC);
        } else {
            sqlite3_bind_double(st, position,
                                names[i] == "CODIGO_EMPRESA"        ? d.empresa
                                : names[i] == "SEQUENCIAL_ROMANEIO" ? d.romaneio
                                                                    : 0.0);
        }
    }
}

// The raw baseline: the translated statement stepped by hand; with a layout, its lines written
// by column position, the same bytes the product writes.
long RawRun(const Document& d, const exporter::Layout* layout, const std::string& out) {
    const std::string sql = QueryText(layout ? *layout : exporter::Layout::Torvanel);
    const auto translation = oracle::Translate(sql);
    sqlite3* db = OpenRaw();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, translation.statements.back().c_str(), -1, &st, nullptr);
    BindByOccurrence(st, sql, d, "R");
    std::map<std::string, int> column;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
        column[sqlite3_column_name(st, c)] = c;
    }
    // Columns by name without regard to case, as the writer finds them: once, before the rows
    // (-1 for the other layouts' columns that this query has not).
    auto indexOf = [&](const char* name) {
        std::string key = name;
        for (auto& ch : key) {
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        const auto found = column.find(key);
        return found == column.end() ? -1 : found->second;
    };
    auto indexesOf = [&](const auto& fields) {
        std::vector<int> indexes;
        for (const auto& field : fields) {
            indexes.push_back(indexOf(field.name));
        }
        return indexes;
    };
    const auto columns127 = indexesOf(exporter::k127Fields);
    const auto common = indexesOf(exporter::kCommonFields);
    const auto erp = indexesOf(exporter::kErpFields);
    const auto traceability = indexesOf(exporter::kTraceabilityFields);
    const int boxNumber = indexOf("NUMERO_ETIQUETA");
    const int traceabilityFlag = indexOf("GERAR_RASTREABILIDADE");
    const int documentNumber = indexOf("NUMERO_DOC");
    const int blanks2 = indexOf("BRANCOS2");
    auto text = [&](int c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        return t ? std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(st, c)))
                 : std::string_view();
    };
    auto append = [&](std::string& line, const std::vector<int>& indexes) {
        for (const int c : indexes) {
            line += text(c);
        }
    };
    std::FILE* file = layout ? std::fopen(out.c_str(), "wb") : nullptr;
    exporter::Windows1252Encoder encoder;
    long rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        if (!layout) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                sqlite3_column_text(st, c);
            }
            continue;
        }
        std::string line;
        if (*layout == exporter::Layout::P127) {
            append(line, columns127);
        } else {
            const bool p203 = *layout == exporter::Layout::P203;
            for (const int c : common) {
                if (p203 && c == documentNumber) {
                    line += text::FirstCharacters(std::string(text(c)), 6);
                } else if (p203 && c == blanks2) {
                    line += text::FirstCharacters(std::string(text(c)), 27);
                } else {
                    line += text(c);
                }
            }
            line += exporter::BoxNumberField(std::string(text(boxNumber)));
            if (!p203) {
                append(line, erp);
                if (sqlite3_column_double(st, traceabilityFlag) == 1) {
                    append(line, traceability);
                }
            }
        }
        const std::string bytes = encoder.Encode(line) + "\r\n";
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    }
    if (file)
        std::fclose(file);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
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
    q.SQL().SetText(QueryText(layout ? *layout : exporter::Layout::Torvanel));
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
    double cpuSeconds = 0;
    long peakKiB = 0;
    long rows = 0;
};

// The product's and the raw run of one measurement, the fastest of kRounds rounds of both, each
// run in a child process: time, peak memory, row count. The runs last tens of milliseconds, so
// many rounds are cheap and keep the neighbours' load out of the ratio.
constexpr int kRounds = 15;
std::pair<Measure, Measure> Fastest(const std::function<long()>& product,
                                    const std::function<long()>& raw) {
    const auto counted = [](const std::function<long()>& work) {
        return std::function<Measure()>([work] {
            Measure m;
            m.rows = work();
            return m;
        });
    };
    const auto best = bench::FastestInRounds<Measure>(kRounds, {counted(product), counted(raw)});
    return {best[0], best[1]};
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main() {
    if (!std::filesystem::exists(DatabasePath())) {
        std::printf("writing the 1,000,000-box demo database %s ...\n", DatabasePath().c_str());
        erp::demo::WriteDemoDatabase(DatabasePath(),
                                     {.boxes = 1000000, .seed = 27531, .rolePassword = "bench"});
    }
    const Document d = LargestManifest();
    std::printf("largest manifest: %.0f (company %.0f)\n", d.romaneio, d.empresa);
    auto report = [](const char* what, const Measure& product, const Measure& raw) {
        std::printf("%-22s rows %6ld  product %7.3f s %5ld MiB  raw %7.3f s %5ld MiB  ratio %.2f\n",
                    what, product.rows, product.seconds, product.peakKiB / 1024, raw.seconds,
                    raw.peakKiB / 1024, product.seconds / raw.seconds);
    };
    const auto [product, raw] =
        Fastest([&] { return ProductRun(d, nullptr, ""); }, [&] { return RawRun(d, nullptr, ""); });
    report("MainTable, all rows", product, raw);
    const std::pair<const char*, exporter::Layout> layouts[] = {
        {"export erp", exporter::Layout::Torvanel},
        {"export 203", exporter::Layout::P203},
        {"export 127", exporter::Layout::P127}};
    for (const auto& [name, layout] : layouts) {
        const std::string productFile = "/tmp/velqa-bench-product.txt";
        const std::string rawFile = "/tmp/velqa-bench-raw.txt";
        const auto [productRun, rawRun] =
            Fastest([&] { return ProductRun(d, &layout, productFile); },
                    [&] { return RawRun(d, &layout, rawFile); });
        report(name, productRun, rawRun);
        std::printf("%-22s same bytes: %s\n", "",
                    Bytes(productFile) == Bytes(rawFile) ? "yes" : "NO");
    }
    for (const auto& [name, layout] : layouts) {
        const std::string embeddedFile = "/tmp/velqa-bench-embedded.txt";
        const std::string odbcFile = "/tmp/velqa-bench-odbc.txt";
        const auto [odbc, embedded] =
            Fastest([&] { return ProductRun(d, &layout, odbcFile, true); },
                    [&] { return ProductRun(d, &layout, embeddedFile); });
        std::printf(
            "%-22s rows %6ld  odbc %7.3f s %5ld MiB  embedded %7.3f s %5ld MiB  ratio "
            "%.2f (CPU %.2f)  same bytes: %s\n",
            name, odbc.rows, odbc.seconds, odbc.peakKiB / 1024, embedded.seconds,
            embedded.peakKiB / 1024, odbc.seconds / embedded.seconds,
            odbc.cpuSeconds / embedded.cpuSeconds,
            Bytes(odbcFile) == Bytes(embeddedFile) ? "yes" : "NO");
    }
    return 0;
}
