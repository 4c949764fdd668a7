// Translations run on SQLite with the Oracle functions registered: the rows that Oracle gives for
// outer joins, ROWNUM and ordered views, the declared types that reach the caller, and the box
// query's plan on a schema with its keys (it must start from the document, not scan the boxes).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "oracle/Translator.h"
#include "oracle/runtime/functions/Functions.h"
#include "oracle/runtime/session/Nls.h"
#include "support/SqlText.h"

namespace oracle {
namespace {

class Execution : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        RegisterFunctions(db_);
    }
    void TearDown() override { sqlite3_close(db_); }

    void Exec(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }

    // Rows of the translated query as "a|b" texts, binding ?N to binds[N - 1].
    std::vector<std::string> RowsOf(const std::string& oracleSql,
                                    const std::vector<double>& binds = {},
                                    const ColumnTypeLookup& columnTypes = {}) {
        const Translation t = Translate(oracleSql, columnTypes);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, t.statements.back().c_str(), -1, &st, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_) << "\n"
            << t.statements.back();
        for (std::size_t k = 0; k < binds.size(); ++k) {
            sqlite3_bind_double(st, static_cast<int>(k + 1), binds[k]);
        }
        std::vector<std::string> rows;
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = sqlite3_column_text(st, c);
                row += (c ? "|" : "") +
                       (text ? std::string(reinterpret_cast<const char*>(text)) : "~");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(st);
        return rows;
    }

    sqlite3* db_ = nullptr;
};

using Rows = std::vector<std::string>;

TEST_F(Execution, OuterJoinsGiveOraclesRows) {
    Exec(
        "CREATE TABLE A (X NUMBER, Y NUMBER); CREATE TABLE B (X NUMBER, Y NUMBER, Z NUMBER);"
        "INSERT INTO A VALUES (1, 1), (2, 2), (3, 3);"
        "INSERT INTO B VALUES (1, 1, 10), (2, 9, 20);");
    // Unmatched rows come back NULL-extended.
    EXPECT_EQ(RowsOf("SELECT a.x, b.z FROM a, b WHERE b.x(+) = a.x AND b.y(+) = a.y ORDER BY 1"),
              (Rows{"1|10", "2|~", "3|~"}));
    // A condition without (+) on the outer table filters after the join.
    EXPECT_EQ(RowsOf("SELECT a.x, b.z FROM a, b WHERE b.x(+) = a.x AND b.z = 20 ORDER BY 1"),
              (Rows{"2|20"}));
    // (+) missing on one column of the join: in effect an inner join.
    EXPECT_EQ(RowsOf("SELECT a.x, b.z FROM a, b WHERE b.x(+) = a.x AND b.y = a.y ORDER BY 1"),
              (Rows{"1|10"}));
    EXPECT_EQ(RowsOf("SELECT a.x, b.z FROM a, b WHERE b.x(+) = a.x AND b.z(+) = 20 ORDER BY 1"),
              (Rows{"1|~", "2|20", "3|~"}));
}

TEST_F(Execution, RownumNumbersEachBranchAndLimits) {
    Exec("CREATE TABLE T (A NUMBER); INSERT INTO T VALUES (5), (6), (7);");
    EXPECT_EQ(RowsOf("SELECT X.* FROM (SELECT ROWNUM N FROM t UNION ALL SELECT ROWNUM FROM t "
                     "WHERE ROWNUM <= 2) X"),
              (Rows{"1", "2", "3", "1", "2"}));
    EXPECT_EQ(RowsOf("SELECT COUNT(*) FROM (SELECT a FROM t WHERE ROWNUM = 2)"), Rows{"0"});
    // Over an ordered inline view ROWNUM counts in the view's order: the top rows.
    EXPECT_EQ(RowsOf("SELECT * FROM (SELECT a FROM t ORDER BY a DESC) WHERE ROWNUM <= 2"),
              (Rows{"7", "6"}));
}

TEST_F(Execution, InlineViewOrderReachesTheOuterQuery) {
    Exec(
        "CREATE TABLE N (K NUMBER, D DATE, C VARCHAR2);"
        "INSERT INTO N VALUES (1, 45000, 'x'), (2, NULL, 'y'), (3, 45010, 'x'), (4, 44990, 'x');");
    EXPECT_EQ(
        RowsOf("SELECT * FROM (\nSELECT k \"Nota\", c \"Cliente\" , d FROM n ORDER BY d DESC\n)\n"
               "/* Clausula WHERE */\nWHERE Upper(\"Cliente\") LIKE '%X%' \n"
               "/* Clausula ORDER BY */\n"),
        (Rows{"3|x|45010", "1|x|45000", "4|x|44990"}));
}

// With the schema known, a stored DATE turned into text reads in the session's date format,
// also through an inline view (the lookup dialogs search their columns that way).
TEST_F(Execution, DateColumnsBecomeTextInTheSessionFormat) {
    Exec("CREATE TABLE N (K NUMBER, D DATE); INSERT INTO N VALUES (1, 45000.5), (2, 45010);");
    SetNls(db_, {',', '.', "DD/MM/YYYY"});
    const ColumnTypeLookup schema = ReadColumnTypes(db_);
    EXPECT_EQ(RowsOf("SELECT k, 'em ' || d FROM n ORDER BY k", {}, schema),
              (Rows{"1|em 15/03/2023", "2|em 25/03/2023"}));
    EXPECT_EQ(RowsOf("SELECT * FROM (SELECT k \"Nota\", d \"Emissão\" FROM n ORDER BY d DESC) "
                     "WHERE Upper(\"Emissão\") LIKE '%25/03%'",
                     {}, schema),
              (Rows{"2|45010"}));
    // Comparisons and plain items keep the stored number: no text is involved.
    const Translation t = Translate("SELECT d FROM n WHERE d > 45001", schema);
    EXPECT_EQ(t.statements[0].find("ora_date"), std::string::npos) << t.statements[0];
}

TEST_F(Execution, WildcardKeyMatchesEveryKeyOnlyForZero) {
    Exec("CREATE TABLE P (K NUMBER); INSERT INTO P VALUES (1), (2), (NULL);");
    const char* sql = "SELECT k FROM p WHERE p.k = DECODE(:K, 0, p.k, :K) ORDER BY k";
    EXPECT_EQ(RowsOf(sql, {0, 0}), (Rows{"1", "2"}));
    EXPECT_EQ(RowsOf(sql, {2, 2}), Rows{"2"});
}

TEST_F(Execution, DateColumnsKeepTheirDeclaredTypeThroughViews) {
    Exec("CREATE TABLE LE (D DATE, N NUMBER); INSERT INTO LE VALUES (45000.5, 1);");
    const Translation t = Translate(
        "SELECT X.* FROM (SELECT le.d, le.n FROM le UNION ALL "
        "SELECT le.d, le.n FROM le) X");
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_, t.statements[0].c_str(), -1, &st, nullptr), SQLITE_OK);
    EXPECT_STREQ(sqlite3_column_decltype(st, 0), "DATE");
    EXPECT_STREQ(sqlite3_column_name(st, 0), "D");
    sqlite3_finalize(st);
}

// On a schema with its keys, the plan of each branch starts from the document's key and reaches
// the boxes through indexes: no full scan of the boxes or their links to order items.
TEST_F(Execution, BoxQueryStartsFromTheDocument) {
    Exec(testing::ReadTestFile("translator/box_schema.sql"));
    // The ERP functions the statements call, as stand-ins that return their argument.
    for (const char* function : {"velqa__so_numero", "velqa__permissao_empresa"}) {
        ASSERT_EQ(sqlite3_create_function(
                      db_, function, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                      [](sqlite3_context* ctx, int, sqlite3_value** argv) {
                          sqlite3_result_value(ctx, argv[0]);
                      },
                      nullptr, nullptr),
                  SQLITE_OK);
    }
    for (const char* name : {"MainTable", "Q_127"}) {
        const Translation t = Translate(testing::ReadBoxQuery(name));
        sqlite3_stmt* st = nullptr;
        const std::string plan = "EXPLAIN QUERY PLAN " + t.statements[0];
        ASSERT_EQ(sqlite3_prepare_v2(db_, plan.c_str(), -1, &st, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
        std::string details;
        while (sqlite3_step(st) == SQLITE_ROW) {
            details +=
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + "\n";
        }
        sqlite3_finalize(st);
        for (const char* table : {"LE", "IPL", "IP", "QT", "PA"}) {
            EXPECT_EQ(details.find("SCAN " + std::string(table) + "\n"), std::string::npos)
                << name << "\n"
                << details;
        }
        EXPECT_NE(details.find("SEARCH P USING INDEX VELQA_VEN__PEDIDO__SEQUENCIAL_ROMANEIO"),
                  std::string::npos)
            << details;
        EXPECT_NE(details.find("SEARCH NS USING INDEX sqlite_autoindex_VELQA_MAT__NOTA_SAIDA_1 "
                               "(SEQUENCIAL_NOTA_SAIDA>? AND SEQUENCIAL_NOTA_SAIDA<?)"),
                  std::string::npos)
            << details;
    }
}

}  // namespace
}  // namespace oracle
