// Calendar arithmetic on the proleptic Gregorian calendar of DateTime.h.
#include "oracle/runtime/calendar/DateCalendar.h"

#include <array>
#include <cmath>
#include <string>

#include "oracle/runtime/CaseMapping.h"
#include "oracle/runtime/OracleError.h"

namespace oracle {
namespace {

constexpr long long kJulianDayOf1970 = 2440588;

DateTimeParts DateOnly(DateTimeParts parts) {
    parts.hour = parts.minute = parts.second = 0;
    return parts;
}

double StartOfDay(double dayCount) {
    return JoinDayCount(DateOnly(SplitDayCount(dayCount)));
}

int SecondOfDay(const DateTimeParts& p) {
    return p.hour * 3600 + p.minute * 60 + p.second;
}

// The start of the week unit that holds `day` (a day count at midnight).
double WeekStart(double day, const DateTimeParts& parts, DateUnit unit, const DateLocale& locale) {
    switch (unit) {
        case DateUnit::Week:
            return day - (DayOfYear(parts) - 1) % 7;
        case DateUnit::MonthWeek:
            return day - (parts.day - 1) % 7;
        case DateUnit::IsoWeek:
            return day - (Weekday(day) + 6) % 7;
        default:
            return day - (Weekday(day) - locale.FirstWeekday() + 7) % 7;
    }
}

struct UnitName {
    std::string_view name;
    DateUnit unit;
};
constexpr std::array kUnitNames = {
    UnitName{"SYYYY", DateUnit::Year},  UnitName{"YYYY", DateUnit::Year},
    UnitName{"YEAR", DateUnit::Year},   UnitName{"SYEAR", DateUnit::Year},
    UnitName{"YYY", DateUnit::Year},    UnitName{"YY", DateUnit::Year},
    UnitName{"Y", DateUnit::Year},      UnitName{"Q", DateUnit::Quarter},
    UnitName{"MONTH", DateUnit::Month}, UnitName{"MON", DateUnit::Month},
    UnitName{"MM", DateUnit::Month},    UnitName{"RM", DateUnit::Month},
    UnitName{"WW", DateUnit::Week},     UnitName{"IW", DateUnit::IsoWeek},
    UnitName{"W", DateUnit::MonthWeek}, UnitName{"DAY", DateUnit::Weekday},
    UnitName{"DY", DateUnit::Weekday},  UnitName{"D", DateUnit::Weekday},
    UnitName{"DDD", DateUnit::Day},     UnitName{"DD", DateUnit::Day},
    UnitName{"J", DateUnit::Day},       UnitName{"HH", DateUnit::Hour},
    UnitName{"HH12", DateUnit::Hour},   UnitName{"HH24", DateUnit::Hour},
    UnitName{"MI", DateUnit::Minute},   UnitName{"CC", DateUnit::Century},
    UnitName{"SCC", DateUnit::Century}, UnitName{"IYYY", DateUnit::IsoYear},
    UnitName{"IYY", DateUnit::IsoYear}, UnitName{"IY", DateUnit::IsoYear},
    UnitName{"I", DateUnit::IsoYear},
};

[[noreturn]] void YearOutOfRange() {
    throw OracleError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
}

double YearStart(int year) {
    if (year > 9999) {
        YearOutOfRange();
    }
    return JoinDayCount(DateTimeParts{year, 1, 1});
}

}  // namespace

int DayOfYear(const DateTimeParts& parts) {
    return static_cast<int>(DaysFromCivil(parts.year, parts.month, parts.day) -
                            DaysFromCivil(parts.year, 1, 1)) +
           1;
}

namespace {

DateTimeParts ThursdayOfIsoWeek(const DateTimeParts& parts) {
    const double day = JoinDayCount(DateOnly(parts));
    return SplitDayCount(day - (Weekday(day) + 6) % 7 + 3);
}

}  // namespace

int IsoWeek(const DateTimeParts& parts) {
    return (DayOfYear(ThursdayOfIsoWeek(parts)) - 1) / 7 + 1;
}

int IsoYear(const DateTimeParts& parts) {
    return ThursdayOfIsoWeek(parts).year;
}

double IsoYearStart(int isoYear) {
    const double fourth = YearStart(isoYear) + 3;
    return fourth - (Weekday(fourth) + 6) % 7;
}

long long JulianDay(const DateTimeParts& parts) {
    return DaysFromCivil(parts.year, parts.month, parts.day) + kJulianDayOf1970;
}

double AddMonths(double dayCount, long long months) {
    DateTimeParts parts = SplitDayCount(dayCount);
    const bool lastDay = parts.day == DaysInMonth(parts.year, parts.month);
    const long long monthIndex = parts.year * 12LL + (parts.month - 1) + months;
    if (monthIndex < 12 || monthIndex >= 10000 * 12LL) {
        YearOutOfRange();
    }
    parts.year = static_cast<int>(monthIndex / 12);
    parts.month = static_cast<int>(monthIndex % 12) + 1;
    const int days = DaysInMonth(parts.year, parts.month);
    if (lastDay || parts.day > days) {
        parts.day = days;
    }
    return JoinDayCount(parts);
}

double LastDayOfMonth(double dayCount) {
    DateTimeParts parts = SplitDayCount(dayCount);
    parts.day = DaysInMonth(parts.year, parts.month);
    return JoinDayCount(parts);
}

ExactDecimal MonthsBetween(double a, double b) {
    const DateTimeParts pa = SplitDayCount(a);
    const DateTimeParts pb = SplitDayCount(b);
    const auto months = ExactDecimal::FromInteger((pa.year - pb.year) * 12LL + pa.month - pb.month);
    const bool bothLast =
        pa.day == DaysInMonth(pa.year, pa.month) && pb.day == DaysInMonth(pb.year, pb.month);
    if (pa.day == pb.day || bothLast) {
        return months;
    }
    const long long seconds = (pa.day - pb.day) * 86400LL + SecondOfDay(pa) - SecondOfDay(pb);
    return months + ExactDecimal::Quotient(ExactDecimal::FromInteger(seconds),
                                           ExactDecimal::FromInteger(31 * 86400LL));
}

DateUnit DateUnitOf(std::string_view model) {
    const std::string upper = ToUpper(model);
    for (const auto& u : kUnitNames) {
        if (upper == u.name) {
            return u.unit;
        }
    }
    throw OracleError(std::string(ora::kDateFormatNotRecognized) + " ('" + std::string(model) +
                      "')");
}

double TruncatedDate(double dayCount, DateUnit unit, bool round, const DateLocale& locale) {
    const DateTimeParts original = SplitDayCount(dayCount);
    DateTimeParts parts = original;
    switch (unit) {
        case DateUnit::Week:
        case DateUnit::IsoWeek:
        case DateUnit::MonthWeek:
        case DateUnit::Weekday: {
            const double day = StartOfDay(dayCount);
            const double start = WeekStart(day, original, unit, locale);
            const double elapsed = day - start + SecondOfDay(original) / 86400.0;
            return round && elapsed >= 3.5 ? start + 7 : start;
        }
        case DateUnit::Century: {
            const int first = (original.year - 1) / 100 * 100 + 1;
            return YearStart(round && original.year - first >= 50 ? first + 100 : first);
        }
        case DateUnit::Year:
            return YearStart(original.year + (round && original.month >= 7 ? 1 : 0));
        case DateUnit::IsoYear:
            return IsoYearStart(round ? original.year + (original.month >= 7 ? 1 : 0)
                                      : IsoYear(original));
        case DateUnit::Quarter:
        case DateUnit::Month: {
            const int span = unit == DateUnit::Quarter ? 3 : 1;
            parts = DateOnly(parts);
            parts.day = 1;
            parts.month = (original.month - 1) / span * span + 1;
            const int monthInUnit = original.month - parts.month;
            const bool up = round && (monthInUnit > span / 2 ||
                                      (monthInUnit == span / 2 && original.day >= 16));
            return up ? AddMonths(JoinDayCount(parts), span) : JoinDayCount(parts);
        }
        case DateUnit::Day:
            parts = DateOnly(parts);
            return JoinDayCount(round && original.hour >= 12 ? AddSeconds(parts, 86400) : parts);
        case DateUnit::Hour:
            parts.minute = parts.second = 0;
            return JoinDayCount(round && original.minute >= 30 ? AddSeconds(parts, 3600) : parts);
        case DateUnit::Minute:
            parts.second = 0;
            return JoinDayCount(round && original.second >= 30 ? AddSeconds(parts, 60) : parts);
    }
    return JoinDayCount(parts);
}

}  // namespace oracle
