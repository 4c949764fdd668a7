// The C baselines of the export benchmarks: a box query stepped through SQLite's C API and its
// lines written with stdio by column position, the same bytes the product's writer gives.
#include "CExport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "erp/EmbeddedEngine.h"
#include "export/query/BoxQueries.h"
#include "export/writer/Windows1252.h"
#include "oracle/Translator.h"
#include "oracle/lexer/Lexer.h"
#include "text/Utf8.h"

namespace bench {

// CRun drives everything here. PrepareStatement opens the connection and returns a bound
// statement, column names are resolved to indexes once, and a single loop then steps the rows.
// With a layout, each row's fields are joined as UTF-8, encoded as a whole line and written;
// without one, the columns are only read. BoxQueryText gives the Oracle SQL that is both
// translated and scanned for its bind variables, so both uses must see the same text.
std::string BoxQueryText(exporter::Layout layout) {
    return layout == exporter::Layout::P127 ? exporter::Q127Sql(exporter::kDefaultReceiverCnpj)
                                            : exporter::MainTableSql();
}

// The caller owns the returned connection and closes it. Without SQLITE_OPEN_CREATE, a path that
// does not exist does not become a new, empty database.
sqlite3* OpenWithFunctions(const std::string& database) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    erp::PrepareSession(db, "VELQA_GERENTE");
    sqlite3_exec(db, "SELECT velqa__set_nls_parameters()", nullptr, nullptr, nullptr);
    return db;
}

namespace {

// Binds one value per occurrence, so a repeated name is bound again at each place. Occurrences
// CODIGO_EMPRESA, TIPO, CODIGO_EMPRESA put empresa at 1, tipo at 2 and empresa at 3. This relies
// on the translated statement keeping one parameter per occurrence, in the same order.
void BindByOccurrence(sqlite3_stmt* st, const std::string& oracleSql, const Document& d,
                      const char* tipo) {
    const auto names = oracle::BindVariableOccurrences(oracleSql);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        if (names[i] == "TIPO") {
            // SQLITE_STATIC makes SQLite keep the pointer without copying, so tipo must outlive
            // the stepping; PrepareStatement passes a literal.
            sqlite3_bind_text(st, position, tipo, -1, SQLITE_STATIC);
        } else {
            // A name other than these two gets 0.0.
            sqlite3_bind_double(st, position,
                                names[i] == "CODIGO_EMPRESA"        ? d.empresa
                                : names[i] == "SEQUENCIAL_ROMANEIO" ? d.romaneio
                                                                    : 0.0);
        }
    }
}

// The path is fixed at compile time, but the file is read at each call, so the source tree must
// still be there when the benchmark runs.
std::string PlainBoxQuery() {
    std::ifstream in(VELQA_SOURCE_DIR "/bench/PlainBoxQuery.sql");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Hands the connection back through db even when preparing fails, so that CRun can read its error
// message. The layout matters for the translated statement only.
sqlite3_stmt* PrepareStatement(const std::string& database, Statement which, const Document& d,
                               exporter::Layout layout, sqlite3** db) {
    sqlite3_stmt* st = nullptr;
    if (which == Statement::Plain) {
        sqlite3_open_v2(database.c_str(), db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(*db, PlainBoxQuery().c_str(), -1, &st, nullptr);
        // SQLite gives all uses of one named parameter the same index, so one bind per name is
        // enough here, unlike in BindByOccurrence.
        sqlite3_bind_double(st, sqlite3_bind_parameter_index(st, ":SEQUENCIAL_ROMANEIO"),
                            d.romaneio);
        sqlite3_bind_double(st, sqlite3_bind_parameter_index(st, ":CODIGO_EMPRESA"), d.empresa);
        return st;
    }
    const std::string sql = BoxQueryText(layout);
    // Translated as the embedded engine translates it, with the schema's column types.
    const auto translation = oracle::Translate(sql, erp::ColumnTypeOf);
    *db = OpenWithFunctions(database);
    // A translation may hold several statements; the last one is the query to step.
    sqlite3_prepare_v2(*db, translation.statements.back().c_str(), -1, &st, nullptr);
    BindByOccurrence(st, sql, d, "R");
    return st;
}

}  // namespace

long CRun(const std::string& database, Statement which, const Document& d,
          const exporter::Layout* layout, const std::string& out) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st =
        PrepareStatement(database, which, d, layout ? *layout : exporter::Layout::Torvanel, &db);
    if (st == nullptr) {
        std::fprintf(stderr, "statement refused: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    std::map<std::string, int> column;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
        // The keys keep the case that the statement gives, while indexOf upper-cases the name it
        // looks for, so the query's column names must be upper case. If two columns share a name,
        // the later index stays.
        column[sqlite3_column_name(st, c)] = c;
    }
    // Columns by name without regard to case, as the writer finds them: once, before the rows
    // (-1 for the other layouts' columns that this query has not).
    auto indexOf = [&](const char* name) {
        std::string key = name;
        for (auto& ch : key) {
            // toupper is undefined for negative values, hence the cast through unsigned char.
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        const auto found = column.find(key);
        return found == column.end() ? -1 : found->second;
    };
    // Keeps the order of the field table, which becomes the order of the fields in the line.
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
    // The view points into SQLite's own memory and ends with the next step, so it is copied into
    // the line at once. Asking for the text before the byte count makes the count that of the
    // UTF-8 text. NULL becomes an empty view and adds nothing.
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
            // Comparing indexes picks out the two columns that the 203 layout shortens, without a
            // name lookup per row.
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
                // The flag is read from each row, so lines of one file can differ in length; a
                // NULL flag reads as 0 and leaves the fields out.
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
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

}  // namespace bench
