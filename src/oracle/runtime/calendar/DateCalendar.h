// Calendar arithmetic on DATE day counts for the date functions: day of the year, ISO and
// Oracle weeks, Julian days, months added and counted, and TRUNC/ROUND of a date by a unit.
#pragma once

#include <string_view>

#include "oracle/runtime/calendar/DateLocale.h"
#include "oracle/runtime/calendar/DateTime.h"
#include "oracle/runtime/decimal/ExactDecimal.h"

namespace oracle {

int DayOfYear(const DateTimeParts& parts);
// The ISO 8601 week (weeks start on Monday; week 1 holds the year's first Thursday).
int IsoWeek(const DateTimeParts& parts);
// Days since 1 January 4712 BC as Oracle's J counts them (1970-01-01 is 2440588).
long long JulianDay(const DateTimeParts& parts);

// ADD_MONTHS: the same day `months` later, or the last day of that month when the date is the
// last of its month or the day does not exist there; the time stays. ORA-01841 past year 9999.
double AddMonths(double dayCount, long long months);
// LAST_DAY: the last day of the date's month, with its time.
double LastDayOfMonth(double dayCount);
// MONTHS_BETWEEN(a, b): whole months when both days of the month are equal or both are the last
// of their months; otherwise the difference of the days and times over a 31-day month is added.
ExactDecimal MonthsBetween(double a, double b);

// The units of TRUNC(date, fmt) and ROUND(date, fmt).
enum class DateUnit {
    Century,
    Year,
    IsoYear,
    Quarter,
    Month,
    Week,
    IsoWeek,
    MonthWeek,
    Weekday,
    Day,
    Hour,
    Minute
};
// The unit a format names; OracleError (ORA-01821) when it names none.
DateUnit DateUnitOf(std::string_view model);
// The first day of the ISO 8601 year `isoYear`: the Monday of the week that holds 4 January.
double IsoYearStart(int isoYear);
// The ISO 8601 year of a date: the year of the Thursday of its ISO week.
int IsoYear(const DateTimeParts& parts);
// TRUNC(date, unit) or ROUND(date, unit). A century starts on 1 January of a year ending in 01
// (2001, 2101), an ISO year on its IsoYearStart. ROUND goes up from noon, the 16th of the month,
// the 16th of a quarter's second month, the 1st of July (for the ISO year too: the next ISO
// year's start from the 1st of July of its calendar year), the 1st of January of a century's
// 51st year, half past the hour, 30 seconds, and half a week (three and a half days) after the
// start of a week.
double TruncatedDate(double dayCount, DateUnit unit, bool round, const DateLocale& locale);

}  // namespace oracle
