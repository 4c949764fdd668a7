// The query constructs of reports, translated and run on a small fixture against the results
// Oracle's SQL Language Reference prints or that follow from the rule it states: DISTINCT
// aggregates, analytic functions with Oracle's default window and NULL ordering, LISTAGG, and
// the top-N and pagination forms over sorted inline views. Each table names its section.
#include <gtest/gtest.h>

#include "oracle/Translator.h"
#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

// Ties in SAL (B and C), a NULL SAL (E), commissions that doubles add inexactly.
constexpr const char* kFixture =
    "CREATE TABLE EMP (ID INTEGER, DEPT INTEGER, NAME VARCHAR2(10), SAL NUMBER, COMM NUMBER);"
    "INSERT INTO EMP VALUES (1, 10, 'A', 1000, 0.1), (2, 10, 'B', 1500, 0.2),"
    " (3, 10, 'C', 1500, NULL), (4, 20, 'D', 2000, 0.1), (5, 20, 'E', NULL, 0.2),"
    " (6, 30, 'F', 1000, 0.7);";

class QueryConstructs : public ::testing::Test {
  protected:
    void SetUp() override { connection_.Exec(kFixture); }

    void Expect(const std::vector<SqlCase>& cases) {
        for (const auto& c : cases) {
            EXPECT_EQ(TranslatedRows(connection_, c.sql), c.expected) << c.sql;
        }
    }

    OracleConnection connection_;
};

// "Aggregate Functions": DISTINCT considers each value once; NULLs are ignored.
TEST_F(QueryConstructs, DistinctAggregates) {
    Expect({
        {"SELECT COUNT(DISTINCT sal), COUNT(sal), COUNT(*) FROM emp", "3,5,6"},
        {"SELECT SUM(DISTINCT sal), AVG(DISTINCT sal) FROM emp", "4500,1500"},
        // Exact decimal: 0.1 + 0.2 + 0.7 once each is 1, and their mean 1/3 to Oracle's digits.
        {"SELECT SUM(DISTINCT comm), SUM(UNIQUE comm), MIN(DISTINCT comm), MAX(ALL comm) FROM emp",
         "1,1,0.1,0.7"},
        {"SELECT dept, COUNT(DISTINCT comm) FROM emp GROUP BY dept ORDER BY dept",
         "10,2; 20,2; 30,1"},
        {"SELECT COUNT(DISTINCT *) FROM emp",
         "refused: expected an expression, found '*' at line 1, column 23"},
        {"SELECT UPPER(DISTINCT name) FROM emp",
         "refused: ORA-30482: DISTINCT option not allowed for this function at line 1, column 8"},
    });
}

// "Analytic Functions", "ROW_NUMBER", "RANK", "DENSE_RANK", "NTILE": ranking follows the ORDER
// BY of the window, where NULLs sort last ascending and first descending.
TEST_F(QueryConstructs, RankingFunctions) {
    Expect({
        {"SELECT name, RANK() OVER (ORDER BY sal), DENSE_RANK() OVER (ORDER BY sal) FROM emp "
         "WHERE dept < 30 ORDER BY id",
         "A,1,1; B,2,2; C,2,2; D,4,3; E,5,4"},
        {"SELECT name, RANK() OVER (ORDER BY sal DESC) FROM emp WHERE dept < 30 ORDER BY id",
         "A,5; B,3; C,3; D,2; E,1"},
        {"SELECT name, ROW_NUMBER() OVER (PARTITION BY dept ORDER BY sal DESC NULLS LAST, id) "
         "FROM emp ORDER BY id",
         "A,3; B,1; C,2; D,1; E,2; F,1"},
        // NTILE: rows that do not divide evenly go to the lower buckets.
        {"SELECT NTILE(4) OVER (ORDER BY id) FROM emp ORDER BY id", "1; 1; 2; 2; 3; 4"},
        {"SELECT ROW_NUMBER() FROM emp",
         "refused: ORA-30484: missing window specification for this function at line 1, column 8"},
        {"SELECT RANK() OVER (PARTITION BY dept) FROM emp",
         "refused: ORA-30485: missing ORDER BY expression in the window specification at line 1, "
         "column 8"},
    });
}

// "Analytic Functions" (windowing_clause), "SUM", "COUNT", "AVG": with ORDER BY and no frame the
// window is RANGE BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW, so peers count together; sums
// are exact decimals.
TEST_F(QueryConstructs, AggregatesOverWindows) {
    Expect({
        {"SELECT name, SUM(sal) OVER (ORDER BY sal), COUNT(*) OVER (ORDER BY sal) FROM emp "
         "WHERE dept < 30 ORDER BY id",
         "A,1000,1; B,4000,3; C,4000,3; D,6000,4; E,6000,5"},
        {"SELECT SUM(sal) OVER (ORDER BY sal, id ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT "
         "ROW) FROM emp WHERE dept < 30 ORDER BY id",
         "1000; 2500; 4000; 6000; 6000"},
        {"SELECT SUM(comm) OVER (ORDER BY id ROWS 1 PRECEDING), "
         "AVG(comm) OVER (ORDER BY id ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) FROM emp "
         "ORDER BY id",
         "0.1,0.1; 0.3,0.15; 0.2,0.2; 0.1,0.1; 0.3,0.15; 0.9,0.45"},
        {"SELECT dept, SUM(comm) OVER (PARTITION BY dept), MAX(sal) OVER (PARTITION BY dept), "
         "MIN(name) OVER () FROM emp ORDER BY id",
         "10,0.3,1500,A; 10,0.3,1500,A; 10,0.3,1500,A; 20,0.3,2000,A; 20,0.3,2000,A; "
         "30,0.7,1000,A"},
        {"SELECT SUM(sal) OVER (ORDER BY sal RANGE BETWEEN 500 PRECEDING AND 500 FOLLOWING) "
         "FROM emp WHERE dept < 30 ORDER BY id",
         "4000; 6000; 6000; 5000; -"},
        // An aggregate over groups inside an analytic one.
        {"SELECT dept, SUM(SUM(sal)) OVER (ORDER BY dept) FROM emp GROUP BY dept ORDER BY dept",
         "10,4000; 20,6000; 30,7000"},
        {"SELECT SUM(sal) OVER (PARTITION BY dept ROWS 1 PRECEDING) FROM emp",
         "refused: ORA-30485: missing ORDER BY expression in the window specification at line 1, "
         "column 41"},
        {"SELECT name FROM emp WHERE ROW_NUMBER() OVER (ORDER BY id) = 1",
         "refused: ORA-30483: window functions are not allowed here at line 1, column 28"},
        {"SELECT COUNT(DISTINCT sal) OVER (PARTITION BY dept) FROM emp",
         "refused: unsupported: DISTINCT in an analytic function at line 1, column 8"},
        {"SELECT UPPER(name) OVER () FROM emp",
         "refused: unsupported: analytic function UPPER at line 1, column 8"},
    });
}

// "LAG", "LEAD", "FIRST_VALUE", "LAST_VALUE", "RATIO_TO_REPORT".
TEST_F(QueryConstructs, ValueFunctions) {
    Expect({
        {"SELECT LAG(sal, 1, 0) OVER (ORDER BY id), LEAD(name) OVER (ORDER BY id) FROM emp "
         "WHERE dept = 10 ORDER BY id",
         "0,B; 1000,C; 1500,-"},
        {"SELECT FIRST_VALUE(name) OVER (PARTITION BY dept ORDER BY sal DESC), "
         "LAST_VALUE(name) OVER (PARTITION BY dept ORDER BY sal, id ROWS BETWEEN UNBOUNDED "
         "PRECEDING AND UNBOUNDED FOLLOWING) FROM emp ORDER BY id",
         "B,C; B,C; B,C; E,E; E,E; F,F"},
        // The default frame ends at the current row: LAST_VALUE is the row's own.
        {"SELECT LAST_VALUE(name) OVER (ORDER BY id) FROM emp WHERE dept = 10 ORDER BY id",
         "A; B; C"},
        // The reference's example divides each salary by its partition's total.
        {"SELECT RATIO_TO_REPORT(sal) OVER (PARTITION BY dept) FROM emp ORDER BY id",
         "0.25; 0.375; 0.375; 1; -; 1"},
        {"SELECT RATIO_TO_REPORT(comm) OVER () FROM emp WHERE dept = 10 ORDER BY id",
         "0.3333333333333333; 0.6666666666666666; -"},
        {"SELECT RATIO_TO_REPORT(sal) OVER (ORDER BY id) FROM emp",
         "refused: ORA-30487: ORDER BY not allowed here at line 1, column 44"},
        {"SELECT LAG(sal IGNORE NULLS) OVER (ORDER BY id) FROM emp",
         "refused: unsupported: IGNORE NULLS at line 1, column 16"},
    });
}

// "LISTAGG": the measure's values in the WITHIN GROUP order, NULLs left out, 4,000 bytes at most;
// DISTINCT removes duplicate values; ON OVERFLOW ERROR is the default.
TEST_F(QueryConstructs, Listagg) {
    Expect({
        {"SELECT LISTAGG(name, '; ') WITHIN GROUP (ORDER BY sal, name) FROM emp WHERE dept = 10",
         "A; B; C"},
        {"SELECT dept, LISTAGG(name, ',') WITHIN GROUP (ORDER BY sal DESC) FROM emp "
         "GROUP BY dept ORDER BY dept",
         "10,B,C,A; 20,E,D; 30,F"},
        {"SELECT LISTAGG(sal, '+') WITHIN GROUP (ORDER BY id DESC) FROM emp",
         "1000+2000+1500+1500+1000"},
        {"SELECT LISTAGG(name) WITHIN GROUP (ORDER BY comm NULLS FIRST, id) FROM emp", "CADBEF"},
        {"SELECT LISTAGG(NULL, ',') WITHIN GROUP (ORDER BY id) FROM emp", "-"},
        {"SELECT LISTAGG(RPAD(name, 1000, 'x'), ',') WITHIN GROUP (ORDER BY id) FROM emp "
         "WHERE dept = 10 OR id = 4",
         "error: ORA-01489: result of string concatenation is too long"},
        {"SELECT LISTAGG(name, ',') WITHIN GROUP (ORDER BY id) OVER () FROM emp",
         "refused: unsupported: LISTAGG as an analytic function at line 1, column 8"},
        {"SELECT LISTAGG(DISTINCT sal, '+') WITHIN GROUP (ORDER BY sal) FROM emp",
         "1000+1500+2000"},
        {"SELECT LISTAGG(DISTINCT sal, ',') WITHIN GROUP (ORDER BY id DESC) FROM emp",
         "1000,2000,1500"},
        {"SELECT dept, LISTAGG(DISTINCT sal) WITHIN GROUP (ORDER BY sal) FROM emp "
         "GROUP BY dept ORDER BY dept",
         "10,10001500; 20,2000; 30,1000"},
        // Six values of 1,000 bytes are one once duplicates are gone.
        {"SELECT LENGTH(LISTAGG(DISTINCT RPAD('x', 1000, 'x'), ',') WITHIN GROUP (ORDER BY id)) "
         "FROM emp",
         "1000"},
        {"SELECT LISTAGG(DISTINCT RPAD(name, 1000, 'x'), ',') WITHIN GROUP (ORDER BY id) FROM emp",
         "error: ORA-01489: result of string concatenation is too long"},
        {"SELECT LISTAGG(name, ',' ON OVERFLOW ERROR) WITHIN GROUP (ORDER BY id) FROM emp "
         "WHERE dept = 10",
         "A,B,C"},
        {"SELECT LISTAGG(RPAD(name, 1000, 'x'), ',' ON OVERFLOW ERROR) WITHIN GROUP (ORDER BY id) "
         "FROM emp",
         "error: ORA-01489: result of string concatenation is too long"},
        {"SELECT LISTAGG(name, ',' ON OVERFLOW TRUNCATE) WITHIN GROUP (ORDER BY id) FROM emp",
         "refused: unsupported: LISTAGG ... ON OVERFLOW TRUNCATE at line 1, column 38"},
        {"SELECT SUM(sal ON OVERFLOW ERROR) FROM emp",
         "refused: expected ')', found ON at line 1, column 16"},
    });
}

// "ROWNUM Pseudocolumn": a top-N query orders in an inline view and limits outside it, and
// pagination numbers the sorted rows before it skips the first page. The sort key need not be
// a column the view returns, and stays out of the result.
TEST_F(QueryConstructs, TopNAndPagination) {
    Expect({
        {"SELECT name FROM (SELECT name FROM emp ORDER BY sal DESC NULLS LAST, id) "
         "WHERE ROWNUM <= 3",
         "D; B; C"},
        {"SELECT * FROM (SELECT name FROM emp ORDER BY sal DESC NULLS LAST, id) WHERE ROWNUM <= 2",
         "D; B"},
        {"SELECT x.name FROM (SELECT * FROM (SELECT name FROM emp ORDER BY sal, id) "
         "WHERE ROWNUM <= 2) x",
         "A; F"},
        // Sorted by (SAL, ID): A F B C D E; the second page of two.
        {"SELECT * FROM (SELECT a.*, ROWNUM rn FROM (SELECT name, sal FROM emp "
         "ORDER BY sal, id) a WHERE ROWNUM <= 4) WHERE rn > 2",
         "B,1500,3; C,1500,4"},
        {"SELECT name, ROWNUM FROM (SELECT name FROM emp ORDER BY sal DESC, id)",
         "E,1; D,2; B,3; C,4; A,5; F,6"},
    });
    const std::string page = Translate(
                                 "SELECT * FROM (SELECT a.*, ROWNUM rn FROM (SELECT id, name FROM "
                                 "emp ORDER BY comm DESC NULLS LAST, id) a WHERE ROWNUM <= :b) "
                                 "WHERE rn > :a")
                                 .statements.back();
    // Sorted by COMM descending: F(0.7) B(0.2) E(0.2) A(0.1) D(0.1) C(NULL).
    EXPECT_EQ(connection_.AllRows(page, {3LL, 0LL}), "6,F,1; 2,B,2; 5,E,3");
    EXPECT_EQ(connection_.AllRows(page, {5LL, 3LL}), "1,A,4; 4,D,5");
    EXPECT_EQ(connection_.AllRows(page, {9LL, 5LL}), "3,C,6");
    // ROWNUM <= 2.5 keeps two rows, ROWNUM < 2.5 too, ROWNUM <= -1 and <= NULL none.
    const std::string firstRows =
        Translate("SELECT id FROM emp WHERE ROWNUM <= :n").statements.back();
    const std::string belowRows =
        Translate("SELECT id FROM emp WHERE ROWNUM < :n").statements.back();
    EXPECT_EQ(connection_.AllRows(firstRows, {2.5}), "1; 2");
    EXPECT_EQ(connection_.AllRows(belowRows, {2.5}), "1; 2");
    EXPECT_EQ(connection_.AllRows(belowRows, {2LL}), "1");
    EXPECT_EQ(connection_.AllRows(firstRows, {-1LL}), "");
    EXPECT_EQ(connection_.AllRows(firstRows, {nullptr}), "");
    EXPECT_EQ(connection_.AllRows(firstRows, {std::string("3")}), "1; 2; 3");
}

// "ROWNUM Pseudocolumn": a row gets its number only once it passes the condition, so ROWNUM = n
// keeps a row only for n = 1, "conditions testing for ROWNUM values greater than a positive
// integer are always false", and ROWNUM <> n stops at row n. The bind variable is read as a
// number (ORA-01722 when it is none); a NULL one keeps no row. Several limits in one block keep
// the rows all of them keep.
TEST_F(QueryConstructs, RownumAgainstBindVariables) {
    const struct {
        const char* sql;
        std::vector<Bind> binds;
        const char* expected;
    } cases[] = {
        {"SELECT id FROM emp WHERE ROWNUM = :n", {1LL}, "1"},
        {"SELECT id FROM emp WHERE ROWNUM = :n", {1.0}, "1"},
        {"SELECT id FROM emp WHERE ROWNUM = :n", {std::string(" 1 ")}, "1"},
        {"SELECT id FROM emp WHERE ROWNUM = :n", {2LL}, ""},
        {"SELECT id FROM emp WHERE ROWNUM = :n", {nullptr}, ""},
        {"SELECT id FROM emp WHERE ROWNUM = :n",
         {std::string("x")},
         "error: ORA-01722: invalid number"},
        {"SELECT id FROM emp WHERE ROWNUM > :n", {0LL}, "1; 2; 3; 4; 5; 6"},
        {"SELECT id FROM emp WHERE ROWNUM > :n", {0.5}, "1; 2; 3; 4; 5; 6"},
        {"SELECT id FROM emp WHERE ROWNUM > :n", {1LL}, ""},
        {"SELECT id FROM emp WHERE ROWNUM > :n", {nullptr}, ""},
        {"SELECT id FROM emp WHERE ROWNUM >= :n", {1LL}, "1; 2; 3; 4; 5; 6"},
        {"SELECT id FROM emp WHERE ROWNUM >= :n", {1.5}, ""},
        {"SELECT id FROM emp WHERE :n < ROWNUM", {3LL}, ""},
        {"SELECT id FROM emp WHERE ROWNUM <> :n", {3LL}, "1; 2"},
        {"SELECT id FROM emp WHERE ROWNUM != :n", {std::string("1")}, ""},
        {"SELECT id FROM emp WHERE ROWNUM <> :n", {2.5}, "1; 2; 3; 4; 5; 6"},
        {"SELECT id FROM emp WHERE ROWNUM <> :n", {0LL}, "1; 2; 3; 4; 5; 6"},
        {"SELECT id FROM emp WHERE ROWNUM <> :n", {nullptr}, ""},
        {"SELECT id FROM emp WHERE :n >= ROWNUM", {2LL}, "1; 2"},
        // Two or more limits in one block.
        {"SELECT id FROM emp WHERE ROWNUM <= :a AND ROWNUM < :b", {3LL, 3LL}, "1; 2"},
        {"SELECT id FROM emp WHERE ROWNUM <= :a AND ROWNUM < :b", {4LL, 9LL}, "1; 2; 3; 4"},
        {"SELECT id FROM emp WHERE ROWNUM <= :a AND ROWNUM > :b", {4LL, 0LL}, "1; 2; 3; 4"},
        {"SELECT id FROM emp WHERE ROWNUM <= :a AND ROWNUM > :b", {4LL, 1LL}, ""},
        {"SELECT id FROM emp WHERE ROWNUM <= 5 AND ROWNUM <= :a AND ROWNUM <> :b", {4LL, 2LL}, "1"},
        {"SELECT id FROM emp WHERE ROWNUM < 3 AND ROWNUM >= :a", {0LL}, "1; 2"},
        // Numbered before grouping: the count of the rows kept.
        {"SELECT COUNT(*) FROM emp WHERE ROWNUM <> :n", {4LL}, "3"},
        {"SELECT COUNT(*) FROM emp WHERE ROWNUM = :n", {1LL}, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(connection_.AllRows(Translate(c.sql).statements.back(), c.binds), c.expected)
            << c.sql;
    }
}

}  // namespace
}  // namespace oracle::testing
