// Parser errors: what the parser cannot read or refuses, with the exact message and position.
#include <gtest/gtest.h>

#include "oracle/parser/Parser.h"

namespace oracle {
namespace {

struct ErrorCase {
    const char* sql;
    const char* message;
};

TEST(ParserErrors, ExactMessages) {
    const ErrorCase cases[] = {
        {"SELECT a", "expected FROM, found end of statement at line 1, column 9"},
        {"SELECT a FROM t WHERE",
         "expected an expression, found end of statement at line 1, column 22"},
        {"SELECT a FROM t START WITH a = 1",
         "expected CONNECT BY, found end of statement at line 1, column 33"},
        {"SELECT a FROM t CONNECT BY PRIOR a = b START WITH a = 1 START WITH a = 2",
         "expected end of statement, found START at line 1, column 57"},
        {"WITH r (n) AS (SELECT 1 FROM dual UNION ALL SELECT n + 1 FROM r)\n"
         "SEARCH DEPTH FIRST BY n SET o SELECT n FROM r",
         "unsupported: SEARCH clause of recursive WITH at line 2, column 1"},
        {"WITH r (n) AS (SELECT 1 FROM dual UNION ALL SELECT n + 1 FROM r) "
         "CYCLE n SET c TO 'Y' DEFAULT 'N' SELECT n FROM r",
         "unsupported: CYCLE clause of recursive WITH at line 1, column 66"},
        {"WITH x (a) AS SELECT 1 FROM dual SELECT a FROM x",
         "expected '(', found SELECT at line 1, column 15"},
        {"SELECT a FROM t FOR UPDATE", "unsupported: FOR UPDATE at line 1, column 17"},
        {"SELECT a FROM t RIGHT JOIN u ON t.a = u.a",
         "unsupported: RIGHT JOIN at line 1, column 17"},
        {"SELECT a FROM t AS x", "AS before a table alias is not Oracle SQL at line 1, column 17"},
        {"SELECT a FROM t@remote", "unsupported: database link at line 1, column 16"},
        {"SELECT TIMESTAMP '2024-01-01 10:00:00' FROM dual",
         "unsupported: TIMESTAMP literal at line 1, column 8"},
        {"SELECT (a, b) FROM t", "unsupported: expression list at line 1, column 8"},
        {"SELECT a FROM t WHERE a = ANY (1, 2)",
         "unsupported: comparison with ANY at line 1, column 27"},
        {"SELECT max(a) KEEP (DENSE_RANK FIRST ORDER BY b) FROM t",
         "unsupported: KEEP of MAX at line 1, column 15"},
        {"SELECT lag(a) IGNORE NULLS OVER (ORDER BY a) FROM t",
         "unsupported: IGNORE NULLS at line 1, column 15"},
        {"SELECT sum(a) OVER (ORDER BY a ROWS BETWEEN CURRENT ROW UNBOUNDED FOLLOWING) FROM t",
         "expected AND, found UNBOUNDED at line 1, column 57"},
        {"SELECT a FROM t WHERE a = 1 b",
         "expected end of statement, found B at line 1, column 29"},
        {"SELECT 'x' FROM t WHERE a = 'unterminated",
         "unterminated string literal at line 1, column 29"},
        {"DECLARE x NUMBER; BEGIN NULL; END;", "unsupported: DECLARE at line 1, column 1"},
        {"BEGIN IF a THEN NULL; END IF; END;", "unsupported: IF in a block at line 1, column 7"},
        {"BEGIN :x := 1; END;", "expected a statement, found :x at line 1, column 7"},
        {"BEGIN VELQA.P(1) END;", "expected ';', found END at line 1, column 18"},
        {"MERGE INTO t USING u ON (1 = 1)", "unsupported: MERGE statement at line 1, column 1"},
        {"SET ROLE ALL", "unsupported: SET ROLE ALL at line 1, column 10"},
        {"SET ROLE r IDENTIFIED BY 'secret'", "expected a password at line 1, column 26"},
        {"INSERT INTO t x VALUES (1)",
         "unsupported: alias of an INSERT target at line 1, column 15"},
        {"UPDATE t SET (a, b) = (SELECT 1, 2 FROM dual)",
         "unsupported: SET of a column list at line 1, column 14"},
        {"SELECT a FROM t ORDER BY a FETCH FIRST 1 ROWS ONLY",
         "unsupported: FETCH FIRST at line 1, column 28"},
    };
    for (const auto& c : cases) {
        try {
            Parse(c.sql);
            ADD_FAILURE() << "no error for: " << c.sql;
        } catch (const DialectError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.sql;
        }
    }
}

// No input may crash the parser or exhaust its stack: deep nesting is an error, not a crash.
TEST(ParserErrors, DeepNestingIsRefused) {
    const std::string parens =
        "SELECT " + std::string(5000, '(') + "1" + std::string(5000, ')') + " FROM dual";
    const std::string subqueries = [] {
        std::string s = "1";
        for (int k = 0; k < 300; ++k) {
            s = "(SELECT " + s + " FROM dual)";
        }
        return "SELECT " + s + " FROM dual";
    }();
    std::string chain = "SELECT 1";
    for (int k = 0; k < 100000; ++k) {
        chain += " + 1";
    }
    chain += " FROM dual";
    std::string nots = "SELECT 1 FROM dual WHERE " + [] {
        std::string s;
        for (int k = 0; k < 10000; ++k) {
            s += "NOT ";
        }
        return s;
    }() + "1 = 1";
    for (const auto& sql : {parens, subqueries, chain, nots}) {
        try {
            Parse(sql);
            ADD_FAILURE() << "no error for " << sql.substr(0, 40);
        } catch (const DialectError& e) {
            EXPECT_NE(std::string(e.what()).find("statement nested too deeply"), std::string::npos);
        }
    }
}

TEST(ParserErrors, PasswordNeverAppearsInAnError) {
    try {
        Parse("SET ROLE VELQA_USER IDENTIFIED BY Segredo123 extra");
        FAIL();
    } catch (const DialectError& e) {
        EXPECT_EQ(std::string(e.what()).find("Segredo123"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace oracle
