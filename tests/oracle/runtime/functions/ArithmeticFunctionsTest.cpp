// Exact decimal arithmetic, TRUNC, ROUND, MOD and the other number functions, SUM and AVG,
// SYSDATE, through SQLite.
#include <gtest/gtest.h>

#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

// Expected strings carry the result's storage type as well as its value. A REAL input stays real
// even when the result is whole (2.5 gives "real 3"), while an integer, or text that rounds to a
// whole number, gives an int. Halves round away from zero, so -2.5 becomes -3, and truncation goes
// toward zero, so -2.7 becomes -2. Negative digit counts work left of the point: 1234.5678 at -2
// is 1200. NULL in either argument gives NULL.
TEST(ArithmeticFunctions, NumberTruncAndRound) {
    OracleConnection connection;
    ExpectResults(connection, {
                                  {"SELECT ora_round(12.345, 2)", "real 12.35"},
                                  {"SELECT ora_trunc(12.345, 2)", "real 12.34"},
                                  {"SELECT ora_round(2.5)", "real 3"},
                                  {"SELECT ora_round(-2.5)", "real -3"},
                                  {"SELECT ora_trunc(-2.7)", "real -2"},
                                  {"SELECT ora_round(1234.5678, -2)", "real 1200"},
                                  {"SELECT ora_trunc(15.79, -1)", "real 10"},    // doc
                                  {"SELECT ora_round(15.193, 1)", "real 15.2"},  // doc
                                  {"SELECT ora_round(5)", "int 5"},
                                  {"SELECT ora_round('2,5')", "error: ORA-01722: invalid number"},
                                  {"SELECT ora_round('2.5')", "int 3"},
                                  {"SELECT ora_round(NULL)", "NULL"},
                                  {"SELECT ora_round(2.5, NULL)", "NULL"},
                              });
}

TEST(ArithmeticFunctions, DateTruncAndRound) {
    OracleConnection connection;
    // The single quotes belong to the SQL literal, since check pastes this text straight into the
    // statement.
    const char* show = "'DD/MM/YYYY HH24:MI:SS'";
    // 2024-02-20 14:40:35 as a day count.
    const std::string d = "(45342 + 52835.0 / 86400)";
    // Expressions are spliced in as SQL text rather than bound, so one helper can wrap any nesting
    // of calls. The outer ora_to_char shows the time too, which exposes a result that kept stray
    // hours or seconds.
    const auto check = [&](const std::string& expr, const char* expected) {
        EXPECT_EQ(connection.Eval("SELECT ora_to_char(" + expr + ", " + show + ")"), expected)
            << expr;
    };
    // With one argument the call could equally mean numeric truncation, so ora_date marks the
    // value as a DATE. With a format model, as in the following checks, the plain day count is
    // enough.
    check("ora_trunc(ora_date(" + d + "))", "[20/02/2024 00:00:00]");
    check("ora_trunc(" + d + ", 'MM')", "[01/02/2024 00:00:00]");
    check("ora_trunc(" + d + ", 'YYYY')", "[01/01/2024 00:00:00]");
    check("ora_trunc(" + d + ", 'HH24')", "[20/02/2024 14:00:00]");
    check("ora_trunc(" + d + ", 'MI')", "[20/02/2024 14:40:00]");
    // Each unit rounds at its midpoint: 14:40 is past noon, so the next day; day 20 is past the
    // 15th, so March; February is before July, so the same year; 40 minutes go up to 15:00 and 35
    // seconds to 14:41.
    check("ora_round(ora_date(" + d + "))", "[21/02/2024 00:00:00]");
    check("ora_round(" + d + ", 'MM')", "[01/03/2024 00:00:00]");
    check("ora_round(" + d + ", 'YYYY')", "[01/01/2024 00:00:00]");
    check("ora_round(" + d + ", 'HH')", "[20/02/2024 15:00:00]");
    check("ora_round(" + d + ", 'MI')", "[20/02/2024 14:41:00]");
    // The 16th is the first day that rounds up to the next month, and from December the carry must
    // also reach the year.
    check("ora_round(45642.5, 'MM')", "[01/01/2025 00:00:00]");  // 2024-12-16 noon
    // Centuries start in year 1, so 2024 truncates to 2001 and not to 2000.
    check("ora_trunc(" + d + ", 'CC')", "[01/01/2001 00:00:00]");
    EXPECT_EQ(connection.Eval("SELECT ora_trunc(45342.5, 'XX')"),
              "error: ORA-01821: date format not recognized ('XX')");
}

// ora_arith computes in decimal on the operands' shortest texts and rounds once, so results are
// the decimals Oracle gives, where SQLite's doubles give 8141.999999999999 or 114.
TEST(ArithmeticFunctions, ExactDecimalArithmetic) {
    // The first argument is a small program in which each $ takes the next SQL argument in order:
    // '$ - $' with 0.3 and 0.1 is 0.3 - 0.1. The number of arguments must match the number of $
    // signs, or the call fails.
    OracleConnection connection;
    ExpectResults(
        connection,
        {
            {"SELECT ora_arith('8.142 * 1000')", "real 8142"},
            {"SELECT ora_arith('$ * 1000', 16.228)", "real 16228"},
            {"SELECT ora_arith('0.1 + 0.2') = 0.3", "int 1"},
            {"SELECT ora_trunc(ora_arith('1.15 * 100'))", "real 115"},
            {"SELECT ora_arith('$ - $', 0.3, 0.1)", "real 0.2"},
            {"SELECT ora_arith('$ / $', 0.3, 0.1)", "real 3"},
            // Quotients keep 40 digits inside the expression, as Oracle's do.
            // 1/24 to 40 digits, times 24, is 1 as a NUMBER keeps it: a whole number.
            {"SELECT ora_arith('(1 / 24) * 24')", "int 1"},
            {"SELECT ora_arith('1 / 3')", "real 0.3333333333333333"},
            // Integers stay integers unless a REAL or a decimal literal takes part.
            {"SELECT ora_arith('$ / $', 6, 3)", "int 2"},
            {"SELECT ora_arith('$ / $', 7, 2)", "real 3.5"},
            {"SELECT ora_arith('$ * 2', 4.5)", "real 9"},
            {"SELECT ora_arith('-($ - 10)', 3)", "int 7"},
            {"SELECT ora_arith('12345678901234567890 - 12345678901234567889')", "int 1"},
            // Text operands are read as numbers, NULL and '' give NULL.
            {"SELECT ora_arith('$ + $', '6', '0.5')", "real 6.5"},
            {"SELECT ora_arith('$ + 1', NULL)", "NULL"},
            {"SELECT ora_arith('$ + 1', '')", "NULL"},
            {"SELECT ora_arith('$ + 1', 'x')", "error: ORA-01722: invalid number"},
            {"SELECT ora_arith('$ / 0', 1)", "error: ORA-01476: divisor is equal to zero"},
            {"SELECT ora_arith('1e200 * 1e200')", "error: ORA-01426: numeric overflow"},
            {"SELECT ora_arith('$ +', 1)", "error: invalid arithmetic program '$ +'"},
            {"SELECT ora_arith('$ + $', 1)", "error: ora_arith: the program takes 2 operands"},
        });
    // The decimal character is switched only after the table, whose '0.5' operand needs the point.
    // A text operand does not force a real result, so '1,5' times 2 is the integer 3.
    connection.UseDecimal(',');
    EXPECT_EQ(connection.Eval("SELECT ora_arith('$ * 2', '1,5')"), "int 3");
}

// A DATE plus or minus days stays a DATE (to the second); two DATEs give days between them.
TEST(ArithmeticFunctions, DateArithmetic) {
    OracleConnection connection;
    // ora_to_date yields a value marked as a DATE, unlike the bare day count used in
    // DateTruncAndRound. The date rules below depend on that mark: with plain numbers, adding or
    // doubling the operands would be ordinary arithmetic.
    const std::string d = "ora_to_date('02/01/2024 10:00', 'DD/MM/YYYY HH24:MI')";
    const auto text = [&](const std::string& expr) {
        return connection.Eval("SELECT ora_to_char(" + expr + ", 'DD/MM/YYYY HH24:MI:SS')");
    };
    EXPECT_EQ(text("ora_arith('$ - 1', " + d + ")"), "[01/01/2024 10:00:00]");
    // 1 / 24 has no finite decimal form, so the eight hours come out exact only because the result
    // is brought to the whole second.
    EXPECT_EQ(text("ora_arith('$ + 1 / 24 * 8', " + d + ")"), "[02/01/2024 18:00:00]");
    EXPECT_EQ(text("ora_arith('0.5 + $', " + d + ")"), "[02/01/2024 22:00:00]");
    // The difference of two DATEs is a plain number: 10:00 less midnight of the same day is 10 /
    // 24.
    EXPECT_EQ(connection.Eval("SELECT ora_arith('$ - $', " + d + ", ora_trunc(" + d + "))"),
              "real 0.4166666666666667");
    // The c_str() pointers refer to temporary strings that live until the end of this whole
    // statement. Moving the list into a named variable would leave them dangling.
    ExpectResults(connection,
                  {
                      {("SELECT ora_arith('$ + $', " + d + ", " + d + ")").c_str(),
                       "error: ORA-00975: date + date not allowed"},
                      {("SELECT ora_arith('1 - $', " + d + ")").c_str(),
                       "error: ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
                      {("SELECT ora_arith('$ * 2', " + d + ")").c_str(),
                       "error: ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
                  });
}

TEST(ArithmeticFunctions, NumberFunctionsAndAggregates) {
    OracleConnection connection;
    // The divisor's sign has no effect, and a zero divisor returns the dividend instead of an
    // error. Floor and ceil differ from truncation on negatives: -1.5 gives -2 and -1. As with
    // rounding, REAL input keeps a real result.
    ExpectResults(connection, {
                                  {"SELECT ora_mod(11, 4)", "int 3"},
                                  {"SELECT ora_mod(-11, 4)", "int -3"},  // the sign of the dividend
                                  {"SELECT ora_mod(11, -4)", "int 3"},
                                  {"SELECT ora_mod(8.142, 1)", "real 0.142"},
                                  {"SELECT ora_mod(5, 0)", "int 5"},
                                  {"SELECT ora_floor(-1.5)", "real -2"},
                                  {"SELECT ora_ceil(1.001)", "real 2"},
                                  {"SELECT ora_ceil(-1.5)", "real -1"},
                                  {"SELECT ora_floor(7)", "int 7"},
                                  {"SELECT ora_abs(-8.142)", "real 8.142"},
                                  {"SELECT ora_sign(-0.001)", "int -1"},
                                  {"SELECT ora_sign(0)", "int 0"},
                                  {"SELECT ora_mod(NULL, 2)", "NULL"},
                              });
    // This builds ten rows of 0.1: three at first, doubled to six by the second insert, then four
    // more. The NULL and '' rows stay single because the filter leaves them out. The column has no
    // type, so '' is stored as text.
    connection.Exec(
        "CREATE TABLE w (v); INSERT INTO w VALUES (0.1), (0.1), (0.1), (NULL), ('');"
        "INSERT INTO w SELECT 0.1 FROM w WHERE v IS NOT NULL AND v <> '';"
        "INSERT INTO w VALUES (0.1), (0.1), (0.1), (0.1);");
    // An average of 0.1 shows that the divisor is the ten numeric rows and not all twelve. The
    // filter v > 1 still selects the '' row, since SQLite sorts text after numbers, so that sum is
    // NULL because '' counts as NULL.
    ExpectResults(connection,
                  {
                      {"SELECT sum(v) = 1 FROM w", "int 0"},  // SQLite's binary sum
                      {"SELECT ora_sum(v) FROM w", "real 1"},
                      {"SELECT ora_avg(v) FROM w", "real 0.1"},
                      {"SELECT ora_sum(v) FROM w WHERE v > 1", "NULL"},
                      {"SELECT ora_sum(x) FROM (SELECT 2 x UNION ALL SELECT 3)", "int 5"},
                      {"SELECT ora_avg(x) FROM (SELECT 2 x UNION ALL SELECT 3)", "real 2.5"},
                  });
}

TEST(ArithmeticFunctions, SysdateIsTheLocalClockInWholeSeconds) {
    // Pinning the clock lets ora_sysdate be compared with a fixed text, independent of when the
    // test runs.
    const PinnedClock clock({2024, 2, 5, 14, 3, 9});
    OracleConnection connection;
    // The same day count as the date read from text, so that the two compare equal.
    EXPECT_EQ(connection.Eval("SELECT ora_sysdate() = ora_to_date('05/02/2024 14:03:09',"
                              " 'DD/MM/YYYY HH24:MI:SS')"),
              "int 1");
    // Truncating first drops 14:03:09, so eight hours are added to midnight and give 08:00:00. The
    // sum is still a DATE that a date model can format.
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(ora_arith('$ + 1 / 24 * 8', "
                              "ora_trunc(ora_sysdate())), 'dd/mm/yyyy hh24:mi:ss')"),
              "[05/02/2024 08:00:00]");
}

}  // namespace
}  // namespace oracle::testing
