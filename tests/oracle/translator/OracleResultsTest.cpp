// Oracle statements translated and run on SQLite against the results Oracle gives: NUMBER
// arithmetic in decimal, every number-to-text path, comparisons, and the fidelity cases of
// the dialect (single-row subqueries, ROWNUM filters, DECODE's type, date arithmetic, long
// concatenations, q-quoted literals, CHR and the NLS functions).
#include <gtest/gtest.h>

#include "oracle/Translator.h"
#include "oracle/base/DialectError.h"
#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

// Evaluates the translation of each Oracle statement; the expectation describes its first value
// as OracleConnection::Eval does ("[text]", "int 5", "real 0.5", "NULL", "error: ...").
void ExpectOracleResults(const OracleConnection& connection, const std::vector<SqlCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(connection.Eval(Translate(c.sql).statements.back()), c.expected) << c.sql;
    }
}

TEST(OracleResults, NumberArithmeticIsDecimal) {
    OracleConnection connection;
    connection.UseDecimal(',');
    ExpectOracleResults(
        connection,
        {
            {"SELECT TO_CHAR(8.142*1000) FROM DUAL", "[8142]"},
            {"SELECT TO_CHAR(0.1+0.2) FROM DUAL", "[,3]"},
            {"SELECT TRUNC(1.15*100) FROM DUAL", "real 115"},
            {"SELECT CASE WHEN 0.1+0.2 = 0.3 THEN 'eq' ELSE 'ne' END FROM DUAL", "[eq]"},
            {"SELECT TO_CHAR(16.228*1000, '0000000') FROM DUAL", "[ 0016228]"},
            {"SELECT TRIM(TO_CHAR(TRANSLATE(8.142*1000, '0123456789,', '0123456789'), "
             "'0000000')) FROM DUAL",
             "[0008142]"},
            {"SELECT 'x' || 16.228*1000 FROM DUAL", "[x16228]"},
            {"SELECT LPAD(-(2.675 - 1), 6, '0') FROM DUAL", "[-1,675]"},
            {"SELECT NVL('', 8.142*1000) FROM DUAL", "real 8142"},
            {"SELECT ROUND(1.005*100) FROM DUAL", "real 101"},  // the double gives 100
            {"SELECT CEIL(0.7*10), FLOOR(0.7*10) FROM DUAL", "real 7"},
            {"SELECT MOD(2.2*3, 0.6), ABS(0.1-0.3), SIGN(0.1+0.2-0.3) FROM DUAL", "real 0"},
            {"SELECT 3/0.1 FROM DUAL", "real 30"},
            {"SELECT 1 FROM DUAL WHERE 0.1*3 BETWEEN 0.3 AND 0.3 AND 0.7+0.1 IN (0.8)", "int 1"},
            {"SELECT DECODE(0.1+0.2, 0.3, 'eq', 'ne') FROM DUAL", "[eq]"},
            {"SELECT SUM(x), AVG(x) FROM (SELECT 0.1 x FROM DUAL UNION ALL SELECT 0.2 FROM DUAL)",
             "real 0.3"},
            {"SELECT TO_CHAR(12345678901234567890123456789012345678) FROM DUAL",
             "[12345678901234567890123456789012345678]"},
            {"SELECT 99999999999999999999 + 1 - 99999999999999999999 FROM DUAL", "int 1"},
            // Integers whose product leaves 64 bits: SQLite would go on in doubles.
            {"SELECT 123456789012345678 * 100 - 123456789012345678 * 99 FROM DUAL",
             "int 123456789012345678"},
            {"SELECT 999999999 * 999999999 * 999999999 - 999999999 * 999999999 * 999999998 "
             "FROM DUAL",
             "int 999999998000000001"},
            {"SELECT 1/0 FROM DUAL", "error: ORA-01476: divisor is equal to zero"},
        });
}

// LPAD and RPAD on literals are written as their result by the translator (no call is left
// in the SQLite text); the results are Oracle's (SQL Language Reference, LPAD and RPAD), the
// same as the function gives at run time, and calls whose text would depend on the session's
// decimal character stay calls.
TEST(OracleResults, PadOnLiteralsIsWrittenAsItsResult) {
    OracleConnection connection;
    connection.UseDecimal(',');
    const std::vector<SqlCase> folded = {
        {"SELECT LPAD(' ', 28, ' ') FROM DUAL", "[                            ]"},
        {"SELECT LPAD(0, 3, 0) FROM DUAL", "[000]"},
        {"SELECT RPAD(0, 4, ' ') FROM DUAL", "[0   ]"},
        {"SELECT RPAD('*', 9, ' ') FROM DUAL", "[*        ]"},
        {"SELECT LPAD('Page 1', 15, '*.') FROM DUAL", "[*.*.*.*.*Page 1]"},
        {"SELECT RPAD('abc', 5) FROM DUAL", "[abc  ]"},
        {"SELECT LPAD('abcdef', 3, '0') FROM DUAL", "[abc]"},
        {"SELECT LPAD(231477, 4, 0) FROM DUAL", "[2314]"},
        {"SELECT RPAD('ç', 3, 'ü') FROM DUAL", "[çüü]"},
        {"SELECT LPAD('x', 0) FROM DUAL", "NULL"},
        {"SELECT LENGTH(RPAD('x', 100000000)) FROM DUAL", "int 4000"},
    };
    for (const auto& c : folded) {
        const std::string sqlite = Translate(c.sql).statements.back();
        EXPECT_EQ(sqlite.find("pad("), std::string::npos) << sqlite;
    }
    ExpectOracleResults(connection, folded);
    const std::vector<SqlCase> kept = {
        {"SELECT LPAD(1.5, 6, 0) FROM DUAL", "[0001,5]"},
        {"SELECT LPAD('7', 3.9, 0) FROM DUAL", "[007]"},
        {"SELECT LPAD(:X, 3, 0) FROM DUAL", "NULL"},
    };
    for (const auto& c : kept) {
        EXPECT_NE(Translate(c.sql).statements.back().find("ora_lpad("), std::string::npos) << c.sql;
    }
    ExpectOracleResults(connection, kept);
}

TEST(OracleResults, DialectFidelity) {
    OracleConnection connection;
    ExpectOracleResults(
        connection,
        {
            {"SELECT (SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL) FROM DUAL",
             "error: ORA-01427: single-row subquery returns more than one row"},
            {"SELECT (SELECT x FROM (SELECT 1 x FROM DUAL UNION ALL SELECT 2 FROM DUAL) "
             "WHERE x > 1) FROM DUAL",
             "int 2"},
            {"SELECT (SELECT x FROM (SELECT 1 x FROM DUAL) WHERE x > 1) FROM DUAL", "NULL"},
            {"SELECT COUNT(*) FROM (SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL) "
             "WHERE ROWNUM > 1",
             "int 0"},
            {"SELECT COUNT(*) FROM (SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL) "
             "WHERE ROWNUM > 0",
             "int 2"},
            {"SELECT COUNT(*) FROM (SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL) "
             "WHERE ROWNUM = 2",
             "int 0"},
            {"SELECT MAX(ROWNUM) FROM (SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL "
             "SELECT 3 FROM DUAL)",
             "int 3"},
            {"SELECT DECODE(2, 1, NULL, 0.5) FROM DUAL", "[.5]"},
            {"SELECT DECODE(1, 1, 0.5, 'x') FROM DUAL", "real 0.5"},
            {"SELECT TO_CHAR(TO_DATE('02/01/2024','DD/MM/YYYY') - 1) FROM DUAL", "[01-JAN-24]"},
            {"SELECT 'x' || (TO_DATE('02/01/2024','DD/MM/YYYY') + 1) FROM DUAL", "[x03-JAN-24]"},
            {"SELECT TO_DATE('02/01/2024','DD/MM/YYYY') - TO_DATE('01/01/2024 14:00',"
             "'DD/MM/YYYY HH24:MI') FROM DUAL",
             "real 0.4166666666666667"},
            {"SELECT q'[it's]' || Q'{a}' FROM DUAL", "[it'sa]"},
            {"SELECT CHR(79) || CHR(50089) || CHR(13) FROM DUAL", "[Oé\r]"},
            {"SELECT NLS_UPPER('ação') || NLS_LOWER('ÇÃO', 'NLS_SORT = BINARY') FROM DUAL",
             "[AÇÃOção]"},
            {"SELECT NLS_UPPER('x', 'NLS_SORT = XTURKISH') FROM DUAL",
             "error: NLS_SORT XTURKISH in a case function is not supported"},
            {"SELECT TO_CHAR(1234.5, '9G999D99', 'NLS_NUMERIC_CHARACTERS = '',.''') FROM DUAL",
             "[ 1.234,50]"},
            {"SELECT TO_CHAR(1234.5, '9999D9', 'NLS_LANGUAGE = x') FROM DUAL",
             "error: ORA-12702: invalid NLS parameter string used in SQL function"},
        });
}

// Oracle's NUMBER: magnitudes from 1E-130 to 9.99...E125, with 38 significant digits (up to 40
// as its 20 base-100 digits fall); results beyond raise ORA-01426, results below it are zero
// (SQL Language Reference, Data Types, "NUMBER Data Type", "Numeric Literals"; ROUND (number)
// and TRUNC (number) take any integer places).
TEST(OracleResults, NumbersAtTheEdges) {
    OracleConnection connection;
    ExpectOracleResults(
        connection, {
                        {"SELECT ROUND(8.142, 2147483647) FROM DUAL", "real 8.142"},
                        {"SELECT TRUNC(-5.5, 2147483647) FROM DUAL", "real -5.5"},
                        {"SELECT ROUND(0.001, -2147483648) FROM DUAL", "real 0"},
                        {"SELECT TRUNC(123, -2147483648) FROM DUAL", "int 0"},
                        {"SELECT ROUND(15, -1) FROM DUAL", "int 20"},
                        {"SELECT 1e125 * 1e125 FROM DUAL", "error: ORA-01426: numeric overflow"},
                        {"SELECT -9.99e125 * 10 FROM DUAL", "error: ORA-01426: numeric overflow"},
                        {"SELECT TO_CHAR(9.99e125 / 1e125) FROM DUAL", "[9.99]"},
                        {"SELECT 1e-100 * 1e-100 FROM DUAL", "real 0"},
                        {"SELECT TO_CHAR(1e-65 * 1e-66) FROM DUAL", "[0]"},
                        {"SELECT 1e-131 FROM DUAL", "int 0"},
                        {"SELECT 1e-130 * 10 FROM DUAL", "real 1e-129"},
                    });
    // A literal beyond the range is refused where it stands.
    const struct {
        std::string sql;
        int column;
    } refused[] = {
        {"SELECT 1e126 FROM DUAL", 8},
        {"SELECT 2 * -1e126 FROM DUAL", 13},
        {"SELECT " + std::string(1000, '7') + " FROM DUAL", 8},
    };
    for (const auto& r : refused) {
        try {
            Translate(r.sql);
            ADD_FAILURE() << r.sql;
        } catch (const DialectError& e) {
            EXPECT_EQ(e.what(),
                      "ORA-01426: numeric overflow at line 1, column " + std::to_string(r.column))
                << r.sql;
        }
    }
    EXPECT_EQ(connection.Eval(Translate("SELECT 9.99e125 FROM DUAL").statements.back()),
              "real 9.99e+125");
}

// TO_CHAR of an expression shows the digits of its NUMBER, not of a double: the sum, product or
// quotient is exact to Oracle's precision (SQL Language Reference, TO_CHAR (number): "If you
// omit fmt, then n is converted to a VARCHAR2 value exactly long enough to hold its significant
// digits"; Arithmetic Operators).
TEST(OracleResults, ToCharOfAnExpressionKeepsItsDigits) {
    OracleConnection connection;
    ExpectOracleResults(
        connection,
        {
            {"SELECT TO_CHAR(9223372036854775807 + 1) FROM DUAL", "[9223372036854775808]"},
            {"SELECT TO_CHAR(0.1 + 9007199254740993) FROM DUAL", "[9007199254740993.1]"},
            {"SELECT TO_CHAR(-(9007199254740993)) FROM DUAL", "[-9007199254740993]"},
            {"SELECT TO_CHAR(123456789012345678901234567890 * 1000000000) FROM DUAL",
             "[123456789012345678901234567890000000000]"},
            // 20 base-100 digits: 40 decimal digits, 39 when the leading one has one digit.
            {"SELECT TO_CHAR(1234567890123456789012345678901234567890 + 0.1) FROM DUAL",
             "[1234567890123456789012345678901234567890]"},
            {"SELECT TO_CHAR(999999999999999999999999999999999999999 + 1) FROM DUAL",
             "[1000000000000000000000000000000000000000]"},
            // Past 40 characters a quotient's last digits are rounded away.
            {"SELECT TO_CHAR(2/3) FROM DUAL", "[.666666666666666666666666666666666666667]"},
            {"SELECT TO_CHAR(-1/3) FROM DUAL", "[-.33333333333333333333333333333333333333]"},
            // Without a model TO_CHAR follows the text minimum (TM9, Format Models): fixed
            // notation up to 64 characters, the shortest scientific notation past them.
            {"SELECT TO_CHAR(1e63 + 1e30) FROM DUAL",
             "[1000000000000000000000000000000001000000000000000000000000000000]"},
            {"SELECT TO_CHAR(1e64 * 1.5) FROM DUAL", "[1.5E+64]"},
            {"SELECT TO_CHAR(-12345678901234567890 * 1e60) FROM DUAL",
             "[-1.234567890123456789E+79]"},
            {"SELECT TO_CHAR(1e-70 / 4) FROM DUAL", "[2.5E-71]"},
            {"SELECT 'n=' || 1e100 * 2 FROM DUAL", "[n=2E+100]"},
            {"SELECT TO_CHAR(10/3, '9.99') FROM DUAL", "[ 3.33]"},
            {"SELECT TO_CHAR(x * 1000, '0000000') FROM (SELECT 8.142 x FROM DUAL)", "[ 0008142]"},
            {"SELECT TO_CHAR(TO_DATE('02/01/2024', 'DD/MM/YYYY') + 1, 'DD/MM/YYYY') FROM DUAL",
             "[03/01/2024]"},
            {"SELECT TO_CHAR(NULL + 1) FROM DUAL", "NULL"},
            {"SELECT TO_CHAR(1/0) FROM DUAL", "error: ORA-01476: divisor is equal to zero"},
        });
    connection.UseDecimal(',');
    EXPECT_EQ(connection.Eval(
                  Translate("SELECT TO_CHAR(0.1 + 9007199254740993) FROM DUAL").statements.back()),
              "[9007199254740993,1]");
}

// Concatenations of hundreds of terms and sums of hundreds of operands run: neither nests SQLite
// calls deeper, nor gives one call more arguments, than SQLite takes.
TEST(OracleResults, LongChainsRun) {
    OracleConnection connection;
    std::string concat = "SELECT LENGTH('a'";
    for (int k = 1; k < 600; ++k) {
        concat += " || 'a'";
    }
    std::string sum = "SELECT x";
    for (int k = 1; k < 150; ++k) {
        sum += k % 2 ? " + x" : " - x + x + x";
    }
    EXPECT_EQ(connection.Eval(Translate(concat + ") FROM DUAL").statements.back()), "int 600");
    EXPECT_EQ(connection.Eval(Translate(sum + " FROM (SELECT 0.1 x FROM DUAL)").statements.back()),
              "real 15");
}

}  // namespace
}  // namespace oracle::testing
