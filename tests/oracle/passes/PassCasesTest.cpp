// Each pass at work: the pipeline run up to and including the pass, then emitted. Inputs are
// chosen so that the later passes would not change the text.
#include <gtest/gtest.h>

#include "oracle/emitter/Emitter.h"
#include "oracle/parser/Parser.h"
#include "oracle/passes/Pass.h"
#include "support/SqlText.h"

namespace oracle {
namespace {

struct PassCase {
    const char* pass;
    const char* oracle;
    const char* sqlite;  // white space folded
};

std::string RunThrough(const char* pass, const char* sql) {
    ast::Program program = Parse(sql);
    passes::RunPipeline(program, pass);
    std::string out;
    for (const auto& st : program.statements) {
        out += (out.empty() ? "" : " ; ") + emitter::EmitStatement(st);
    }
    return testing::FoldSpace(out);
}

TEST(Passes, InputExpectedPairs) {
    const PassCase
        cases
            [] =
                {
                    // Names: package routines with and without parentheses, bare table names,
                    // built-ins.
                    {"ResolveNames",
                     "SELECT VELQA.PKG_VELQA.Get_Empresa E, velqa.so_numero(T.B), nvl(a, 0), "
                     "count(*) FROM "
                     "VELQA_FIS.T",
                     R"~(SELECT velqa__pkg_velqa__get_empresa() AS "E", velqa__so_numero(T.B) AS "VELQA.SO_NUMERO(T.B)", ora_nvl(A, 0) AS "NVL(A,0)", count(*) AS "COUNT(*)" FROM VELQA_FIS__T AS T)~"},
                    {"ResolveNames",
                     "SELECT EMPRESA.CODIGO_EMPRESA, VELQA_FIS.EMPRESA.RAZAO_SOCIAL FROM "
                     "VELQA_FIS.EMPRESA",
                     R"~(SELECT EMPRESA.CODIGO_EMPRESA AS "CODIGO_EMPRESA", EMPRESA.RAZAO_SOCIAL AS "RAZAO_SOCIAL" FROM VELQA_FIS__EMPRESA AS EMPRESA)~"},
                    {"ResolveNames", "SELECT ROWID, c.ROWID r FROM velqa_fin.cliente c",
                     R"~(SELECT C.rowid AS "ROWID", C.rowid AS "R" FROM VELQA_FIN__CLIENTE AS C)~"},
                    {"ResolveNames",
                     "BEGIN VELQA.PKG_VELQA.SET_EMPRESA(:empresa); VELQA.SET_NLS_PARAMETERS; END;",
                     "SELECT velqa__pkg_velqa__set_empresa(?1) ; SELECT "
                     "velqa__set_nls_parameters()"},
                    {"EmptyStringsToNull", "SELECT REPLACE(a, ',', '') x FROM t WHERE b = ''",
                     R"~(SELECT ora_replace(A, ',', NULL) AS "X" FROM T AS T WHERE B = NULL)~"},
                    // A NULL first result makes DECODE text: the other results and the default too.
                    {"DecodeResultTypes", "SELECT DECODE(a, 1, NULL, 2, b, '', 'c', 0.5) FROM t",
                     R"~(SELECT ora_decode(A, 1, NULL, 2, ora_to_char(B), NULL, 'c', ora_to_char(0.5)) AS "DECODE(A,1,NULL,2,B,'','C',0.5)" FROM T AS T)~"},
                    {"DualToInlineRow", "SELECT d.dummy FROM sys.dual d",
                     R"~(SELECT D.DUMMY AS "DUMMY" FROM ( SELECT 'X' AS "DUMMY" ) AS D)~"},
                    // (+) on several columns, against a constant, beside an unmarked condition on
                    // the same
                    // table (which stays in WHERE and filters after the join).
                    {"OuterJoinsToLeftJoins",
                     "SELECT 1 FROM a, b WHERE b.x(+) = a.x AND b.y (+) = a.y AND b.k(+) = 5 AND "
                     "b.z = 2 "
                     "AND a.w = 1",
                     R"~(SELECT 1 AS "1" FROM A AS A LEFT JOIN B AS B ON B.X = A.X AND B.Y = A.Y AND B.K = 5 WHERE B.Z = 2 AND A.W = 1)~"},
                    {"OuterJoinsToLeftJoins",
                     "SELECT 1 FROM le, pa WHERE PA.ID_PALLET(+) = NVL(LE.ID_PALLET_EXPEDICAO, "
                     "LE.ID_PALLET)",
                     R"~(SELECT 1 AS "1" FROM LE AS LE LEFT JOIN PA AS PA ON PA.ID_PALLET = ora_nvl(LE.ID_PALLET_EXPEDICAO, LE.ID_PALLET))~"},
                    // The order's outer mark is cancelled by the inner condition on the order's
                    // items.
                    {"NullRejectedOuterJoinsToInner",
                     "SELECT 1 FROM ns, p, ip WHERE ns.ped = p.ped(+) AND ip.ped = p.ped",
                     "SELECT 1 AS \"1\" FROM NS AS NS, P AS P, IP AS IP WHERE IP.PED = P.PED AND "
                     "NS.PED = "
                     "P.PED"},
                    // Rejection travels: C needed non-NULL brings its join condition, which needs
                    // B.
                    {"NullRejectedOuterJoinsToInner",
                     "SELECT 1 FROM a, b, c WHERE b.x(+) = a.x AND c.y(+) = b.y AND c.z + 1 = 1",
                     R"~(SELECT 1 AS "1" FROM A AS A, B AS B, C AS C WHERE ora_arith('$ + 1', C.Z) = 1 AND C.Y = B.Y AND B.X = A.X)~"},
                    {"NullRejectedOuterJoinsToInner",
                     "SELECT 1 FROM a, b WHERE b.x(+) = a.x AND (b.y = 1 OR b.z = 2)",
                     R"~(SELECT 1 AS "1" FROM A AS A, B AS B WHERE (B.Y = 1 OR B.Z = 2) AND B.X = A.X)~"},
                    // Conditions that NULLs can satisfy keep the outer join.
                    {"NullRejectedOuterJoinsToInner",
                     "SELECT 1 FROM a, b WHERE b.x(+) = a.x AND b.y IS NULL AND NVL(b.z, 0) = 0 "
                     "AND "
                     "(b.w = 1 OR a.w = 1)",
                     R"~(SELECT 1 AS "1" FROM A AS A LEFT JOIN B AS B ON B.X = A.X WHERE B.Y IS NULL AND ora_nvl(B.Z, 0) = 0 AND (B.W = 1 OR A.W = 1))~"},
                    // quarter -> slaughter record -> species, written in any order.
                    {"OrderJoins",
                     "SELECT 1 FROM eg, r, qt, le WHERE eg.id(+) = r.esp AND r.id(+) = qt.rid "
                     "AND qt.le(+) = le.id",
                     R"~(SELECT 1 AS "1" FROM LE AS LE LEFT JOIN QT AS QT ON QT.LE = LE.ID LEFT JOIN R AS R ON R.ID = QT.RID LEFT JOIN EG AS EG ON EG.ID = R.ESP)~"},
                    {"WildcardKeyFiltersToRanges",
                     "SELECT 1 FROM p WHERE p.k = DECODE(:K, 0, p.k, :K) AND DECODE(:J, 0, p.j, "
                     ":J) = p.j",
                     R"~(SELECT 1 AS "1" FROM P AS P WHERE P.K BETWEEN CASE WHEN ?1 = 0 THEN -9e999 ELSE ?1 END AND CASE WHEN ?2 = 0 THEN 9e999 ELSE ?2 END AND P.J BETWEEN CASE WHEN ?3 = 0 THEN -9e999 ELSE ?3 END AND CASE WHEN ?4 = 0 THEN 9e999 ELSE ?4 END)~"},
                    {"WildcardKeyFiltersToRanges",
                     "SELECT 1 FROM p WHERE p.k = DECODE(:K, 0, p.j, :K) AND p.k = DECODE(:K, 0, "
                     "p.k, :J)",
                     R"~(SELECT 1 AS "1" FROM P AS P WHERE P.K = ora_decode(?1, 0, P.J, ?2) AND P.K = ora_decode(?3, 0, P.K, ?4))~"},
                    {"RownumToLimitAndNumbering",
                     "SELECT ROWNUM n, a FROM t WHERE ROWNUM <= 10 AND a = 1",
                     R"~(SELECT row_number() OVER () AS "N", A AS "A" FROM T AS T WHERE A = 1 LIMIT 10)~"},
                    {"RownumToLimitAndNumbering",
                     "SELECT a FROM t WHERE 3 > ROWNUM UNION ALL SELECT a FROM u WHERE ROWNUM = 2",
                     R"~(SELECT * FROM ( SELECT A AS "A" FROM T AS T LIMIT 2 ) UNION ALL SELECT * FROM ( SELECT A AS "A" FROM U AS U LIMIT 0 ))~"},
                    // A fractional bound, read with its point whatever the process's locale.
                    {"RownumToLimitAndNumbering", "SELECT a FROM t WHERE ROWNUM < 2.5",
                     R"~(SELECT A AS "A" FROM T AS T LIMIT 2)~"},
                    // Rows are numbered and limited before they are grouped; ROWNUM > 0 keeps every
                    // row,
                    // ROWNUM <> 3 the first two.
                    {"RownumToLimitAndNumbering",
                     "SELECT MAX(ROWNUM), COUNT(*) FROM t WHERE ROWNUM <= 5 AND t.a = 1 GROUP BY "
                     "t.b",
                     R"~(SELECT max("ROWS$".C1) AS "MAX(ROWNUM)", count(*) AS "COUNT(*)" FROM ( SELECT row_number() OVER () AS "C1", T.B AS "C2" FROM T AS T WHERE T.A = 1 LIMIT 5 ) AS "ROWS$" GROUP BY "ROWS$".C2)~"},
                    {"RownumToLimitAndNumbering",
                     "SELECT a FROM t WHERE ROWNUM > 0 AND ROWNUM <> 3 UNION ALL SELECT a FROM u "
                     "WHERE "
                     "ROWNUM > 1",
                     R"~(SELECT * FROM ( SELECT A AS "A" FROM T AS T LIMIT 2 ) UNION ALL SELECT * FROM ( SELECT A AS "A" FROM U AS U LIMIT 0 ))~"},
                    // Counted where several rows could come back; left alone where one is the most.
                    {"SingleRowSubqueries",
                     "SELECT (SELECT u.b FROM u WHERE u.k = t.k) x, (SELECT b FROM u WHERE ROWNUM "
                     "= 1) y, "
                     "(SELECT MAX(b) FROM u) z, (SELECT DISTINCT b FROM u) w FROM t",
                     R"~(SELECT (SELECT CASE WHEN count(*) > 1 THEN ora_more_than_one_row() WHEN count(*) = 1 THEN U.B END AS "B" FROM U AS U WHERE U.K = T.K) AS "X", (SELECT B AS "B" FROM U AS U LIMIT 1) AS "Y", (SELECT max(B) AS "MAX(B)" FROM U AS U) AS "Z", (SELECT CASE WHEN count(*) > 1 THEN ora_more_than_one_row() WHEN count(*) = 1 THEN "ONE_ROW$".B END AS "B" FROM ( SELECT DISTINCT B AS "B" FROM U AS U ) AS "ONE_ROW$") AS "W" FROM T AS T)~"},
                    {"DateLiteralComparisons",
                     "SELECT 1 FROM n WHERE n.d BETWEEN '01/02/2024' AND '29/02/2024' AND n.s <> "
                     "'C'",
                     R"~(SELECT 1 AS "1" FROM N AS N WHERE CASE WHEN typeof(N.D) IN ('integer', 'real') THEN N.D BETWEEN ora_to_date('01/02/2024') AND ora_to_date('29/02/2024') ELSE N.D BETWEEN '01/02/2024' AND '29/02/2024' END AND N.S <> 'C')~"},
                    {"HoistInlineViewOrdering", R"~(SELECT * FROM (SELECT n.k "Nota", n.d "Emissão" FROM n ORDER BY n.d DESC) WHERE "Nota" = 1)~", R"~(SELECT * FROM ( SELECT N.K AS "Nota", N.D AS "Emissão" FROM N AS N ) WHERE Nota = 1 ORDER BY "Emissão" DESC NULLS FIRST)~"},
                    {"HoistInlineViewOrdering",
                     "SELECT X.* FROM (SELECT * FROM (SELECT T.* FROM t ORDER BY t.a)) X",
                     R"~(SELECT X.* FROM ( SELECT * FROM ( SELECT T.* FROM T AS T ) ) AS X ORDER BY X.A ASC NULLS LAST)~"},
                    // A key that only looks like a returned value (COUNT(x) beside COUNT(DISTINCT
                    // x), LIKE
                    // beside NOT LIKE) is a key of its own.
                    {"HoistInlineViewOrdering",
                     "SELECT * FROM (SELECT d, COUNT(DISTINCT x) c FROM t GROUP BY d ORDER BY "
                     "COUNT(x))",
                     R"~(SELECT D AS "D", C AS "C" FROM ( SELECT D AS "D", count(DISTINCT X) AS "C", count(X) AS "order key 1" FROM T AS T GROUP BY D ) ORDER BY "order key 1" ASC NULLS LAST)~"},
                    {"HoistInlineViewOrdering",
                     "SELECT * FROM (SELECT a, CASE WHEN a NOT LIKE 'x%' THEN 1 END f FROM t "
                     "ORDER BY CASE WHEN a LIKE 'x%' THEN 1 END)",
                     R"~(SELECT A AS "A", F AS "F" FROM ( SELECT A AS "A", CASE WHEN A NOT LIKE 'x%' THEN 1 END AS "F", CASE WHEN A LIKE 'x%' THEN 1 END AS "order key 1" FROM T AS T ) ORDER BY "order key 1" ASC NULLS LAST)~"},
                    // The outer query's own ordering wins; the view's is left alone.
                    {"HoistInlineViewOrdering",
                     "SELECT * FROM (SELECT a FROM t ORDER BY a) ORDER BY 1",
                     R"~(SELECT * FROM ( SELECT A AS "A" FROM T AS T ORDER BY A ASC NULLS LAST ) ORDER BY 1 ASC NULLS LAST)~"},
                };
    for (const auto& c : cases) {
        EXPECT_EQ(RunThrough(c.pass, c.oracle), c.sqlite) << c.pass << ": " << c.oracle;
    }
}

// Taken out wherever it stands; kept as a subquery where the value reads DUAL's own column,
// counts DUAL's row, is filtered or holds a query of its own.
TEST(Passes, ValuesFromDualAlone) {
    const PassCase cases[] = {
        {"DualScalarsToValues",
         "SELECT (SELECT velqa.permissao_empresa(e.k) FROM dual) p FROM velqa_fis.empresa e "
         "WHERE (SELECT velqa.permissao_empresa(e.k) FROM sys.dual d) = 1",
         R"~(SELECT velqa__permissao_empresa(E.K) AS "P" FROM VELQA_FIS__EMPRESA AS E WHERE velqa__permissao_empresa(E.K) = 1)~"},
        {"DualScalarsToValues",
         "SELECT (SELECT dummy FROM dual) a, (SELECT d.dummy FROM dual d) b FROM t",
         R"~(SELECT (SELECT DUMMY AS "DUMMY" FROM DUAL AS DUAL) AS "A", (SELECT D.DUMMY AS "DUMMY" FROM DUAL AS D) AS "B" FROM T AS T)~"},
        {"DualScalarsToValues",
         "SELECT 1 FROM t WHERE (SELECT count(*) FROM dual) = 1 AND (SELECT 1 FROM dual WHERE "
         "1 = 0) = 1 AND (SELECT (SELECT 1 FROM u) FROM dual) = 1",
         R"~(SELECT 1 AS "1" FROM T AS T WHERE (SELECT count(*) AS "COUNT(*)" FROM DUAL AS DUAL) = 1 AND (SELECT 1 AS "1" FROM DUAL AS DUAL WHERE 1 = 0) = 1 AND (SELECT (SELECT 1 AS "1" FROM U AS U) AS "(SELECT1FROMU)" FROM DUAL AS DUAL) = 1)~"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunThrough(c.pass, c.oracle), c.sqlite) << c.oracle;
    }
}

}  // namespace
}  // namespace oracle
