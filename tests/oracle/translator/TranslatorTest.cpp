// Translate() end to end: every statement the module sends translates; the two box queries
// match their checked-in SQLite text; bind numbering, result types, refusals and the cache.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "oracle/Translator.h"
#include "oracle/lexer/Lexer.h"
#include "support/SqlText.h"

namespace oracle {
namespace {

using testing::FoldSpace;
using testing::ReadBoxQuery;
using testing::ReadTestFile;

std::vector<std::string> StatementsOf(const std::string& file) {
    std::vector<std::string> out;
    std::string current;
    std::istringstream in(ReadTestFile(file));
    for (std::string line; std::getline(in, line);) {
        if (line == "/") {
            out.push_back(current);
            current.clear();
        } else {
            current += line + "\n";
        }
    }
    out.push_back(current);
    return out;
}

std::string Joined(const Translation& t) {
    std::string out;
    for (const auto& s : t.statements) {
        out += s + "\n;\n";
    }
    return out;
}

TEST(Translator, EveryModuleStatementTranslates) {
    const auto statements = StatementsOf("translator/statements/module_statements.sql");
    ASSERT_GT(statements.size(), 20u);
    for (const auto& sql : statements) {
        EXPECT_NO_THROW(Translate(sql)) << sql;
    }
}

// The box queries against their reviewed SQLite text. To refresh after a deliberate change,
// run test_oracle with VELQA_UPDATE_GOLDEN=1 and review the diff.
TEST(Translator, BoxQueriesMatchGoldenText) {
    for (const char* name : {"box_query_main", "box_query_127"}) {
        const Translation t =
            Translate(ReadBoxQuery(std::string(name) == "box_query_main" ? "MainTable" : "Q_127"));
        const std::string golden = "translator/golden/" + std::string(name) + ".sqlite.sql";
        if (std::getenv("VELQA_UPDATE_GOLDEN")) {
            std::ofstream(std::string(VELQA_TEST_DATA_DIR) + "/" + golden) << Joined(t);
        }
        EXPECT_EQ(Joined(t), ReadTestFile(golden)) << name;
        EXPECT_TRUE(t.returnsRows);
    }
}

// ?N is the N-th bind occurrence of the Oracle text, so a caller binds occurrences in order;
// the box query uses :CODIGO_EMPRESA twice in each branch and :TIPO once.
TEST(Translator, BindVariablesAreNumberedByOccurrence) {
    const std::string sql = ReadBoxQuery("MainTable");
    const Translation t = Translate(sql);
    const auto occurrences = BindVariableOccurrences(sql);
    ASSERT_EQ(occurrences.size(), 10u);
    EXPECT_EQ(occurrences[4], "TIPO");
    EXPECT_NE(t.statements[0].find("?5 = 'R'"), std::string::npos);
    EXPECT_NE(t.statements[0].find("?10 = 'N'"), std::string::npos);
    EXPECT_EQ(t.statements[0].find("?11"), std::string::npos);
}

TEST(Translator, ResultTypesThroughViewsAndUnions) {
    struct TypeCase {
        const char* sql;
        std::vector<std::string> types;
    };
    const TypeCase cases[] = {
        {"SELECT SYSDATE \"Data\" FROM DUAL", {"DATE"}},
        {"SELECT X.* FROM (SELECT NULL D, 1 N FROM dual UNION ALL "
         "SELECT TO_DATE('01/01/2024', 'DD/MM/YYYY') + 1, 2 FROM dual) X",
         {"DATE", "NUMBER"}},
        {"SELECT D - SYSDATE, TRUNC(D), T.A FROM (SELECT SYSDATE D, A FROM t) T",
         {"NUMBER", "DATE", ""}},
        {"SELECT NVL(a, SYSDATE) x, TO_CHAR(SYSDATE, 'DD') y FROM t", {"DATE", "VARCHAR2"}},
        {"SELECT * FROM t", {}},  // how many columns a stored table has is SQLite's to say
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Translate(c.sql).columnTypes, c.types) << c.sql;
    }
}

TEST(Translator, RefusesWhatItCannotExpressByNameAndPosition) {
    struct Refusal {
        const char* sql;
        const char* message;
    };
    const Refusal cases[] = {
        {"SELECT foo(a) FROM t", "unsupported: function FOO at line 1, column 8"},
        {"SELECT load_extension('x') FROM dual",
         "unsupported: function LOAD_EXTENSION at line 1, column 8"},
        {"BEGIN load_extension('x'); END;",
         "unsupported: procedure LOAD_EXTENSION without schema at line 1, column 7"},
        {"SELECT ROWID FROM a, b",
         "unsupported: ROWID of a view, a join or DUAL at line 1, column 8"},
        {"SELECT x.ROWID FROM (SELECT 1 a FROM dual) x",
         "unsupported: ROWID of a view, a join or DUAL at line 1, column 8"},
        {"SELECT LEVEL FROM t",
         "ORA-01788: CONNECT BY clause required in this query block at line 1, column 8"},
        {"SELECT s.nextval FROM dual", "unsupported: sequence S.NEXTVAL at line 1, column 8"},
        {"SELECT 1 FROM a, b WHERE a.x(+) = b.x OR a.y = 1",
         "unsupported: (+) under OR at line 1, column 26"},
        {"SELECT 1 FROM a, b WHERE x(+) = b.x",
         "unsupported: (+) on X, not a qualified column of this query's tables at line 1, column "
         "26"},
        {"SELECT 1 FROM a, b WHERE a.x(+) = b.x AND b.y(+) = a.y",
         "unsupported: circular outer join at line 1, column 15"},
        {"SELECT 1 FROM a WHERE a.x(+) = 1",
         "unsupported: outer join without an inner table at line 1, column 15"},
        {"SELECT a.x(+) FROM a", "unsupported: (+) outside a WHERE condition at line 1, column 8"},
        {"SELECT MAX(ROWNUM), (SELECT 1 FROM u) FROM t",
         "unsupported: subquery in a grouped query that uses ROWNUM at line 1, column 21"},
        {"SELECT 'a' FROM dual UNION ALL SELECT 1 FROM dual",
         "ORA-01790: expression must have same datatype as corresponding expression at line 1, "
         "column 39"},
        {"SELECT a, SYSDATE FROM t UNION SELECT b, DECODE(b, 1, NULL, SYSDATE) FROM u",
         "ORA-01790: expression must have same datatype as corresponding expression at line 1, "
         "column 42"},
        {"SELECT a FROM t WHERE ROWNUM = a",
         "unsupported: ROWNUM compared with anything but a number or a bind variable at line 1, "
         "column 23"},
        {"SELECT a FROM t WHERE ROWNUM = 1 OR a = 1",
         "unsupported: ROWNUM in this condition at line 1, column 23"},
        {"SELECT a FROM t WHERE ROWNUM <= 5 ORDER BY a",
         "unsupported: ROWNUM filter with ORDER BY in the same query at line 1, column 1"},
        {"SELECT * FROM (SELECT DISTINCT a FROM t ORDER BY b)",
         "unsupported: ORDER BY of an inline view on a value it does not return at line 1, column "
         "50"},
        {"SELECT * FROM (SELECT t.* FROM t ORDER BY a + 1)",
         "unsupported: ORDER BY of an inline view on a value it does not return at line 1, column "
         "43"},
    };
    for (const auto& c : cases) {
        try {
            Translate(c.sql);
            ADD_FAILURE() << "no error for: " << c.sql;
        } catch (const DialectError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.sql;
        }
    }
}

// Branches of unknown or matching types combine; NVL and CASE take their type from where Oracle
// does, so a text column under NVL(x, 0) is no number.
TEST(Translator, SetOperationsOfAgreeingTypesTranslate) {
    for (const char* sql : {
             "SELECT a, 1 FROM t UNION ALL SELECT 'x', NULL FROM u",
             "SELECT NVL(a, 0) FROM t UNION SELECT 'x' FROM u",
             "SELECT CASE WHEN a = 1 THEN NULL ELSE 'y' END FROM t UNION SELECT 'x' FROM u",
             "SELECT SYSDATE - 1, SYSDATE - SYSDATE FROM dual MINUS SELECT SYSDATE, 2 FROM dual",
         }) {
        EXPECT_NO_THROW(Translate(sql)) << sql;
    }
}

TEST(Translator, StatementsOfABlockStayApart) {
    const Translation t = Translate(
        "BEGIN  VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
        "VELQA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    ASSERT_EQ(t.statements.size(), 2u);
    EXPECT_EQ(t.statements[0],
              "SELECT velqa_fis__pkg_inconsistencia_contabil__zera_inconsistencia()");
    EXPECT_EQ(
        FoldSpace(t.statements[1]),
        "DELETE FROM VELQA_FIS__INCONSISTENCIA_CONTABILIZACAO AS INCONSISTENCIA_CONTABILIZACAO");
    EXPECT_FALSE(t.returnsRows);
}

TEST(Translator, CacheReturnsOneTranslationPerTextButKeepsNoPassword) {
    TranslationCache cache;
    auto a = cache.Get("select 1 from dual");
    auto b = cache.Get("select 1 from dual");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), cache.Get("select 2 from dual").get());
    auto r1 = cache.Get("SET ROLE VELQA_USER IDENTIFIED BY Segredo123");
    auto r2 = cache.Get("SET ROLE VELQA_USER IDENTIFIED BY Segredo123");
    EXPECT_NE(r1.get(), r2.get());
    EXPECT_EQ(r1->statements,
              std::vector<std::string>{"SELECT ora_set_role('VELQA_USER', 'Segredo123')"});
    EXPECT_THROW(cache.Get("select from"), DialectError);
}

}  // namespace
}  // namespace oracle
