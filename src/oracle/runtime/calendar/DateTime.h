// The module's date-time: a REAL count of days since 1899-12-30 with the time of day as the
// fraction. An Oracle DATE holds whole seconds, so every conversion rounds to the nearest second
// (a date made by arithmetic such as TRUNC(d) + (1/24)*8 is rarely an exact second).
#pragma once

#include <cstdint>

namespace oracle {

struct DateTimeParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Day counts follow the module's date-time: whole days plus the time of day as a fraction that,
// before the epoch, still runs forward from midnight (-1.25 is 1899-12-29 06:00), and a time of
// day in seconds divided by 86400, so that the database layer and these functions give one
// whole-second date the same double.
//
// Splits a day count, rounded to the second. Throws OracleError (ORA-01841) outside the years
// 1 to 9999. Dates are proleptic Gregorian; Oracle's switch to the Julian calendar before
// 1582-10-15 is not reproduced.
DateTimeParts SplitDayCount(double dayCount);
// The day count of valid parts (the caller checks them).
double JoinDayCount(const DateTimeParts& parts);
// The day count of the nearest whole second.
double RoundToSecond(double dayCount);
// Valid parts moved by a number of seconds, across days, months and years.
DateTimeParts AddSeconds(const DateTimeParts& parts, std::int64_t seconds);

int DaysInMonth(int year, int month);
// The proleptic Gregorian calendar on day numbers counted from 1970-01-01, shared by every layer
// that turns day counts into calendar dates.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);
// Fills the year, month and day of `parts`.
void CivilFromDays(std::int64_t days, DateTimeParts& parts);

}  // namespace oracle
