// ADD_MONTHS and MONTHS_BETWEEN against a calendar worked out in the test with std::chrono, over
// every day of three years (a leap year among them): Oracle's end-of-month rule for ADD_MONTHS,
// and for MONTHS_BETWEEN whole months on the same day of the month or on two last days, else the
// difference of days and times over a 31-day month.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>

#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

using namespace std::chrono;

// Day counts run from 1899-12-30.
double DayCount(const year_month_day& date) {
    // Subtracting sys_days gives an exact whole number of days, so 1899-12-31 is 1 and 1900-01-01
    // is 2.
    return static_cast<double>((sys_days(date) - sys_days(year{1899} / December / 30)).count());
}

// The answer depends on the year: 28 February is a last day in 2023 but not in 2024.
bool IsLastDay(const year_month_day& date) {
    return date.day() == year_month_day_last(date.year(), month_day_last(date.month())).day();
}

// Owns one compiled statement, so thousands of calls do not parse the SQL again. Copying is
// deleted because two owners would finalize the same statement. Declare it after its connection,
// so that it is destroyed first.
class PreparedCall {
  public:
    PreparedCall(const OracleConnection& connection, const char* sql) {
        EXPECT_EQ(sqlite3_prepare_v2(connection.db(), sql, -1, &statement_, nullptr), SQLITE_OK);
    }
    ~PreparedCall() { sqlite3_finalize(statement_); }
    PreparedCall(const PreparedCall&) = delete;
    PreparedCall& operator=(const PreparedCall&) = delete;

    // The reset must come before the binds, because SQLite refuses to bind on a statement that has
    // already returned a row. Both values are bound as doubles, so a month count also arrives as a
    // REAL.
    double Run(double a, double b) {
        sqlite3_reset(statement_);
        sqlite3_bind_double(statement_, 1, a);
        sqlite3_bind_double(statement_, 2, b);
        EXPECT_EQ(sqlite3_step(statement_), SQLITE_ROW);
        return sqlite3_column_double(statement_, 0);
    }

  private:
    sqlite3_stmt* statement_ = nullptr;
};

const year_month_day kFirst = year{2023} / January / 1;
const year_month_day kLast = year{2025} / December / 31;

TEST(DateArithmeticProperty, AddMonthsKeepsTheEndOfMonth) {
    OracleConnection connection;
    PreparedCall addMonths(connection, "SELECT ora_add_months(ora_date(?1), ?2)");
    // A quarter is exact in binary, so the results can be compared for equality without a
    // tolerance.
    constexpr double kTime = 0.25;  // 06:00 stays
    for (sys_days d = sys_days(kFirst); d <= sys_days(kLast); d += days{1}) {
        const year_month_day date{d};
        for (const int n : {-25, -13, -1, 0, 1, 2, 11, 12, 13, 25}) {
            // Months are added to the year and month alone, which carries across years (2023-01
            // less 25 is 2020-12) and avoids an impossible date such as 31 February.
            const year_month target = year_month(date.year(), date.month()) + months(n);
            const day last =
                year_month_day_last(target.year(), month_day_last(target.month())).day();
            // A last day maps to a last day, even a longer one: 2023-02-28 plus 1 is 2023-03-31.
            // Otherwise the day is only cut to fit: 2024-01-30 plus 1 is 2024-02-29, while
            // 2024-02-28 plus 12 stays on the 28th.
            const day wanted = IsLastDay(date) || date.day() > last ? last : date.day();
            const double expected = DayCount(target / wanted) + kTime;
            ASSERT_EQ(addMonths.Run(DayCount(date) + kTime, n), expected)
                << static_cast<int>(date.year()) << "-" << static_cast<unsigned>(date.month())
                << "-" << static_cast<unsigned>(date.day()) << " + " << n;
        }
    }
}

TEST(DateArithmeticProperty, MonthsBetweenCountsOnA31DayMonth) {
    OracleConnection connection;
    PreparedCall monthsBetween(connection, "SELECT ora_months_between(ora_date(?1), ora_date(?2))");
    // The fixed seed repeats the same pairs on each run with the same standard library.
    std::mt19937 random(20240205);
    // The distribution includes both ends, so the last day of 2025 can be drawn too.
    const int span = static_cast<int>((sys_days(kLast) - sys_days(kFirst)).count());
    std::uniform_int_distribution<int> dayOf(0, span);
    std::uniform_int_distribution<int> secondOf(0, 86399);
    for (int k = 0; k < 20000; ++k) {
        const year_month_day a{sys_days(kFirst) + days{dayOf(random)}};
        // Every fourth pair shares the day of the month, every fourth has two last days.
        year_month_day b{sys_days(kFirst) + days{dayOf(random)}};
        if (k % 4 == 1) {
            b = year_month_day(b.year(), b.month(), a.day());
        } else if (k % 4 == 2) {
            b = year_month_day_last(b.year(), month_day_last(b.month()));
        }
        // Borrowing the day of the month can give an impossible date, such as 31 April; those
        // pairs are dropped.
        if (!b.ok()) {
            continue;
        }
        const year_month_day aLast =
            k % 4 == 2 ? year_month_day(year_month_day_last(a.year(), month_day_last(a.month())))
                       : a;
        const int secondsA = secondOf(random);
        const int secondsB = secondOf(random);
        // The 12LL makes the whole sum signed, so an earlier first date gives a negative count:
        // 2023-12 against 2025-02 is -24 + 12 - 2 = -14.
        const long long whole =
            (static_cast<int>(aLast.year()) - static_cast<int>(b.year())) * 12LL +
            static_cast<unsigned>(aLast.month()) - static_cast<unsigned>(b.month());
        double expected = static_cast<double>(whole);
        // Times count only in this branch; on equal days or two last days the result stays whole
        // whatever the hours. For 15 March 12:00 against 10 February 00:00, the whole month gains
        // 5.5 / 31, about 1.1774.
        if (aLast.day() != b.day() && !(IsLastDay(aLast) && IsLastDay(b))) {
            const long long seconds = (static_cast<long long>(static_cast<unsigned>(aLast.day())) -
                                       static_cast<unsigned>(b.day())) *
                                          86400 +
                                      secondsA - secondsB;
            expected += static_cast<double>(seconds) / (31 * 86400.0);
        }
        const double result = monthsBetween.Run(DayCount(aLast) + secondsA / 86400.0,
                                                DayCount(b) + secondsB / 86400.0);
        // The tolerance absorbs floating-point differences only: one second is about 3.7e-7 of a
        // month, so a slip of a second still fails.
        ASSERT_NEAR(result, expected, 1e-12)
            << static_cast<int>(aLast.year()) << "-" << static_cast<unsigned>(aLast.month()) << "-"
            << static_cast<unsigned>(aLast.day()) << " " << secondsA << "s vs "
            << static_cast<int>(b.year()) << "-" << static_cast<unsigned>(b.month()) << "-"
            << static_cast<unsigned>(b.day()) << " " << secondsB << "s";
    }
}

}  // namespace
}  // namespace oracle::testing
