// SQLite text of single constructs: precedence (SQLite's differs from Oracle's), Oracle operators
// as functions (arithmetic as one exact-decimal program per expression), quoting, NULL ordering,
// DML and SET ROLE.
#include <gtest/gtest.h>

#include "oracle/Translator.h"
#include "support/SqlText.h"

namespace oracle {
namespace {

struct EmitCase {
    const char* oracle;
    const char* sqlite;  // white space folded
};

TEST(Emitter, SqliteTextOfEachConstruct) {
    const EmitCase cases[] = {
        {"SELECT (a + b) * c x, a - (b - c) y, a - b - c z, -(a + b) w, 'x' || a * 2 v FROM t",
         R"~(SELECT ora_arith('($ + $) * $', A, B, C) AS "X", ora_arith('$ - ($ - $)', A, B, C) AS "Y", ora_arith('$ - $ - $', A, B, C) AS "Z", ora_arith('-($ + $)', A, B) AS "W", ora_concat('x', ora_arith('$ * 2', A)) AS "V" FROM T AS T)~"},
        // A || chain is one call; literals stay in the program, NVL's arithmetic is its own.
        {"SELECT a || b || c, a / b / 2, 8.142 * 1000 - NVL(a * 2, 0) FROM t",
         R"~(SELECT ora_concat(A, B, C) AS "A||B||C", ora_arith('$ / $ / 2', A, B) AS "A/B/2", ora_arith('8.142 * 1000 - $', ora_nvl(ora_arith('$ * 2', A), 0)) AS "8.142*1000-NVL(A*2,0)" FROM T AS T)~"},
        // Integers alone and a sign on a literal stay SQLite's arithmetic, exact for them.
        {"SELECT ROWNUM + 1 n, 2 * -3 m, -1.5 k, LENGTH(a) - 1 c FROM t",
         R"~(SELECT row_number() OVER () + 1 AS "N", 2 * -3 AS "M", -1.5 AS "K", ora_length(A) - 1 AS "C" FROM T AS T)~"},
        // An integer beyond 64 bits reaches the functions as its digits, but DECODE's compare.
        {"SELECT TO_CHAR(0012345678901234567890123), DECODE(a, 12345678901234567890123, 1) FROM t",
         R"~(SELECT ora_to_char('12345678901234567890123') AS "TO_CHAR(0012345678901234567890123)", ora_decode(A, 12345678901234567890123, 1) AS "DECODE(A,12345678901234567890123,1)" FROM T AS T)~"},
        {"SELECT 1 FROM t WHERE NOT (a = 1 OR b = 2) AND (c = 1 OR d <> 2) AND e != 3",
         R"~(SELECT 1 AS "1" FROM T AS T WHERE NOT (A = 1 OR B = 2) AND (C = 1 OR D <> 2) AND E <> 3)~"},
        {"SELECT 1 FROM t WHERE a NOT IN (1, 2) AND b NOT BETWEEN 1 AND 2 AND c LIKE 'a!%' "
         "ESCAPE '!' AND d IN (SELECT d FROM u) AND e IS NOT NULL",
         R"~(SELECT 1 AS "1" FROM T AS T WHERE A NOT IN (1, 2) AND B NOT BETWEEN 1 AND 2 AND C LIKE 'a!%' ESCAPE '!' AND D IN (SELECT D AS "D" FROM U AS U) AND E IS NOT NULL)~"},
        {R"~(SELECT t.key, 'it''s' "a""b", CASE a WHEN 1 THEN 'x' ELSE 'y' END k FROM t)~",
         R"~(SELECT T."KEY" AS "KEY", 'it''s' AS "a""b", CASE A WHEN 1 THEN 'x' ELSE 'y' END AS "K" FROM T AS T)~"},
        {"SELECT a FROM t ORDER BY a, b DESC, c NULLS FIRST, d DESC NULLS LAST",
         R"~(SELECT A AS "A" FROM T AS T ORDER BY A ASC NULLS LAST, B DESC NULLS FIRST, C ASC NULLS FIRST, D DESC NULLS LAST)~"},
        {"SELECT DISTINCT a, count(*) FROM t GROUP BY a HAVING count(*) > 1 MINUS SELECT b, 1 FROM "
         "u",
         R"~(SELECT DISTINCT A AS "A", count(*) AS "COUNT(*)" FROM T AS T GROUP BY A HAVING count(*) > 1 EXCEPT SELECT B AS "B", 1 AS "1" FROM U AS U)~"},
        // Written joins keep their place; a WHERE condition on C still makes its join inner.
        {"SELECT 1 FROM a JOIN b ON a.x = b.x LEFT JOIN c ON c.y = b.y AND c.z = 1 "
         "LEFT OUTER JOIN d ON d.y = a.y WHERE c.w = 1",
         R"~(SELECT 1 AS "1" FROM A AS A JOIN B AS B ON A.X = B.X JOIN C AS C ON C.Y = B.Y AND C.Z = 1 LEFT JOIN D AS D ON D.Y = A.Y WHERE C.W = 1)~"},
        {"INSERT INTO velqa.t (a, b) VALUES (:x, SYSDATE)",
         "INSERT INTO VELQA__T (A, B) VALUES (?1, ora_sysdate())"},
        {"INSERT INTO velqa.t SELECT a, b FROM velqa.u WHERE c = ''",
         R"~(INSERT INTO VELQA__T SELECT A AS "A", B AS "B" FROM VELQA__U AS U WHERE C = NULL)~"},
        {"UPDATE velqa.t x SET x.a = :a, b = b + 1 WHERE x.c = :c AND ROWID = :r",
         "UPDATE VELQA__T AS X SET A = ?1, B = ora_arith('$ + 1', B) WHERE X.C = ?2 AND X.rowid = "
         "?3"},
        {"DELETE FROM velqa.t WHERE t.a = 1", "DELETE FROM VELQA__T AS T WHERE T.A = 1"},
        {"SET ROLE velqa_user IDENTIFIED BY \"Pa'ss\"",
         "SELECT ora_set_role('VELQA_USER', 'Pa''ss')"},
    };
    for (const auto& c : cases) {
        const Translation t = Translate(c.oracle);
        std::string out;
        for (const auto& s : t.statements) {
            out += testing::FoldSpace(s);
        }
        EXPECT_EQ(out, c.sqlite) << c.oracle;
    }
}

}  // namespace
}  // namespace oracle
