// Pieces of a DATE's text cut from TO_CHAR and joined again are written as one TO_CHAR call when
// the cut falls on elements of one width. The results are checked against a civil calendar
// computed here (std::chrono), over dates from year 1 to 9999 and NULL, for the rewritten forms
// and for those that must stay as written.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "oracle/Translator.h"
#include "oracle/base/ColumnTypes.h"
#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

struct Civil {
    int year, month, day, hour, minute, second;
};

// Day 0 is 1899-12-30, as the stored day counts.
Civil FromDayCount(long long days, int secondOfDay) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{1899y / December / 30} + std::chrono::days{days}};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            secondOfDay / 3600,
            secondOfDay / 60 % 60,
            secondOfDay % 60};
}

std::string Format(const char* pattern, int a, int b = 0, int c = 0) {
    char out[32];
    std::snprintf(out, sizeof out, pattern, a, b, c);
    return out;
}

struct Case {
    const char* expression;  // over the DATE column D
    bool oneCall;            // written as one TO_CHAR call, without SUBSTR
    std::function<std::string(const Civil&)> expected;
    const char* expectedForNull;
};

TEST(DatePieces, CutsOnFixedWidthElementsBecomeOneCall) {
    OracleConnection connection;
    const std::vector<std::pair<long long, int>> dates = {
        {-693593, 0},       // 0001-01-01
        {2, 3600 * 7 + 5},  // 1900-01-01 07:00:05
        {45349, 20241},     // 2024-02-26 05:37:21
        {45351, 86399},     // 2024-02-28 23:59:59
        {45352, 43200},     // 2024-02-29 12:00:00
        {2958465, 3723},    // 9999-12-31 01:02:03
    };
    connection.Exec("CREATE TABLE T (K NUMBER(3), D DATE, V VARCHAR2(20))");
    connection.Exec("INSERT INTO T VALUES (0, NULL, NULL)");
    for (std::size_t k = 0; k < dates.size(); ++k) {
        connection.Exec("INSERT INTO T VALUES (" + std::to_string(k + 1) + ", " +
                        std::to_string(dates[k].first) + " + " + std::to_string(dates[k].second) +
                        " / 86400.0, 'x')");
    }
    const std::vector<Case> cases = {
        {"SUBSTR(TO_CHAR(D, 'DD/MM/YYYY'), 1, 2) || SUBSTR(TO_CHAR(D, 'DD/MM/YYYY'), 4, 2) || "
         "SUBSTR(TO_CHAR(D, 'DD/MM/YYYY'), 7, 4)",
         true, [](const Civil& c) { return Format("%02d%02d%04d", c.day, c.month, c.year); }, "-"},
        {"SUBSTR(TO_CHAR(D, 'dd/mm/yyyy hh24:mi:ss'), 12, 8)", true,
         [](const Civil& c) { return Format("%02d:%02d:%02d", c.hour, c.minute, c.second); }, "-"},
        {"SUBSTR(TO_CHAR(D, 'YYYY-MM-DD'), 1, 7) || TO_CHAR(D, 'DD')", true,
         [](const Civil& c) {
             return Format("%04d-%02d", c.year, c.month) + Format("%02d", c.day);
         },
         "-"},
        // Texts around the pieces stay; NULL pieces leave them alone.
        {"'<' || SUBSTR(TO_CHAR(D, 'YYYY-MM-DD'), 6, 2) || TO_CHAR(D, 'DD') || '>'", true,
         [](const Civil& c) { return "<" + Format("%02d%02d", c.month, c.day) + ">"; }, "<>"},
        // Twice DD joined would read DDD, the day of the year: kept apart.
        {"TO_CHAR(D, 'DD') || TO_CHAR(D, 'DD')", false,
         [](const Civil& c) { return Format("%02d%02d", c.day, c.day); }, "-"},
        // A cut inside an element, or a model with an element of varying width: as written.
        {"SUBSTR(TO_CHAR(D, 'DD/MM/YYYY'), 2, 3)", false,
         [](const Civil& c) { return Format("%02d/%02d", c.day, c.month).substr(1, 3); }, "-"},
        {"SUBSTR(TO_CHAR(D, 'FMDD/MM/YYYY'), 1, 2)", false,
         [](const Civil& c) {
             return (std::to_string(c.day) + "/" + std::to_string(c.month)).substr(0, 2);
         },
         "-"},
    };
    const auto columnTypes = ReadColumnTypes(connection.db());
    for (const auto& c : cases) {
        const std::string sqlite =
            Translate("SELECT K, " + std::string(c.expression) + " FROM T ORDER BY K", columnTypes)
                .statements.back();
        EXPECT_EQ(sqlite.find("ora_substr(") == std::string::npos &&
                      sqlite.find("ora_to_char(") == sqlite.rfind("ora_to_char("),
                  c.oneCall)
            << sqlite;
        std::string expected = std::string("0,") + c.expectedForNull;
        for (std::size_t k = 0; k < dates.size(); ++k) {
            expected += "; " + std::to_string(k + 1) + "," +
                        c.expected(FromDayCount(dates[k].first, dates[k].second));
        }
        EXPECT_EQ(connection.AllRows(sqlite), expected) << c.expression;
    }
    // A text with a date model is an error naming its model: never rewritten.
    EXPECT_NE(Translate("SELECT SUBSTR(TO_CHAR(V, 'DD/MM/YYYY'), 1, 2) FROM T", columnTypes)
                  .statements.back()
                  .find("ora_substr("),
              std::string::npos);
}

}  // namespace
}  // namespace oracle::testing
