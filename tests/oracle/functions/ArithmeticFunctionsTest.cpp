// TRUNC, ROUND, exact division and SYSDATE through SQLite.
#include <gtest/gtest.h>

#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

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
    const char* show = "'DD/MM/YYYY HH24:MI:SS'";
    // 2024-02-20 14:40:35 as a day count.
    const std::string d = "(45342 + 52835.0 / 86400)";
    const auto check = [&](const std::string& expr, const char* expected) {
        EXPECT_EQ(connection.Eval("SELECT ora_to_char(" + expr + ", " + show + ")"), expected)
            << expr;
    };
    check("ora_trunc(ora_date(" + d + "))", "[20/02/2024 00:00:00]");
    check("ora_trunc(" + d + ", 'MM')", "[01/02/2024 00:00:00]");
    check("ora_trunc(" + d + ", 'YYYY')", "[01/01/2024 00:00:00]");
    check("ora_trunc(" + d + ", 'HH24')", "[20/02/2024 14:00:00]");
    check("ora_trunc(" + d + ", 'MI')", "[20/02/2024 14:40:00]");
    check("ora_round(ora_date(" + d + "))", "[21/02/2024 00:00:00]");
    check("ora_round(" + d + ", 'MM')", "[01/03/2024 00:00:00]");
    check("ora_round(" + d + ", 'YYYY')", "[01/01/2024 00:00:00]");
    check("ora_round(" + d + ", 'HH')", "[20/02/2024 15:00:00]");
    check("ora_round(" + d + ", 'MI')", "[20/02/2024 14:41:00]");
    check("ora_round(45642.5, 'MM')", "[01/01/2025 00:00:00]");  // 2024-12-16 noon
    EXPECT_EQ(connection.Eval("SELECT ora_trunc(45342.5, 'IW')"),
              "error: date unit 'IW' is not supported");
    EXPECT_EQ(connection.Eval("SELECT ora_trunc(45342.5, 'XX')"),
              "error: ORA-01821: date format not recognized ('XX')");
}

TEST(ArithmeticFunctions, Division) {
    OracleConnection connection;
    ExpectResults(connection,
                  {
                      {"SELECT ora_div(6, 3)", "int 2"},
                      {"SELECT ora_div(7, 2)", "real 3.5"},
                      {"SELECT ora_div(1, 24) * 8 = 1.0 / 3", "int 1"},
                      {"SELECT ora_div('6', '4')", "real 1.5"},
                      {"SELECT ora_div(1, 0)", "error: ORA-01476: divisor is equal to zero"},
                      {"SELECT ora_div(1, 0.0)", "error: ORA-01476: divisor is equal to zero"},
                      {"SELECT ora_div(NULL, 0)", "NULL"},
                      {"SELECT ora_div(1, '')", "NULL"},
                  });
    connection.UseDecimal(',');
    EXPECT_EQ(connection.Eval("SELECT ora_div('1,5', 1)"), "real 1.5");
}

TEST(ArithmeticFunctions, SysdateIsTheLocalClockInWholeSeconds) {
    const PinnedClock clock({2024, 2, 5, 14, 3, 9});
    OracleConnection connection;
    // The same day count as the date read from text, so that the two compare equal.
    EXPECT_EQ(connection.Eval("SELECT ora_sysdate() = ora_to_date('05/02/2024 14:03:09',"
                              " 'DD/MM/YYYY HH24:MI:SS')"),
              "int 1");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(ora_trunc(ora_sysdate()) + ora_div(1, 24) * 8,"
                              " 'dd/mm/yyyy hh24:mi:ss')"),
              "[05/02/2024 08:00:00]");
}

}  // namespace
}  // namespace oracle::testing
