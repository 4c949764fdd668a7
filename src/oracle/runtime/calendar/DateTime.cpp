// Civil calendar arithmetic on day counts (the days-from-civil algorithm of H. Hinnant).
#include "oracle/runtime/calendar/DateTime.h"

#include <cmath>
#include <cstdint>

#include "oracle/runtime/OracleError.h"

namespace oracle {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 1970-01-01 back to the module's epoch 1899-12-30.
constexpr std::int64_t kEpochShift = -25569;

const char* const kYearOutOfRange =
    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";

// A day count as whole days and rounded seconds of the day. The time of a negative count still
// runs forward from midnight, written with the day's sign: -1.25 is 1899-12-29 06:00.
struct DaySeconds {
    std::int64_t days;
    std::int64_t seconds;
};

DaySeconds ToDaySeconds(double dayCount) {
    // Day counts of the years 1 to 9999 lie well within this bound; beyond it the conversions
    // to integer below would not be defined.
    constexpr double kLimit = 3.0e6;
    if (!std::isfinite(dayCount) || std::fabs(dayCount) > kLimit) {
        throw OracleError(kYearOutOfRange);
    }
    const double wholeDays = std::trunc(dayCount);
    DaySeconds split{static_cast<std::int64_t>(wholeDays),
                     std::llround(std::fabs(dayCount - wholeDays) * kSecondsPerDay)};
    if (split.seconds >= kSecondsPerDay) {
        split.seconds -= kSecondsPerDay;
        split.days += dayCount >= 0 ? 1 : -1;
    }
    return split;
}

double FromDaySeconds(DaySeconds split) {
    const double time = static_cast<double>(split.seconds) / static_cast<double>(kSecondsPerDay);
    const auto days = static_cast<double>(split.days);
    return split.days >= 0 ? days + time : days - time;
}

}  // namespace

std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, DateTimeParts& parts) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    parts.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    parts.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    parts.year = static_cast<int>(yoe + era * 400 + (parts.month <= 2 ? 1 : 0));
}

double RoundToSecond(double dayCount) {
    return FromDaySeconds(ToDaySeconds(dayCount));
}

DateTimeParts SplitDayCount(double dayCount) {
    const DaySeconds split = ToDaySeconds(dayCount);
    DateTimeParts parts;
    CivilFromDays(split.days + kEpochShift, parts);
    if (parts.year < 1 || parts.year > 9999) {
        throw OracleError(kYearOutOfRange);
    }
    parts.hour = static_cast<int>(split.seconds / 3600);
    parts.minute = static_cast<int>(split.seconds / 60 % 60);
    parts.second = static_cast<int>(split.seconds % 60);
    return parts;
}

double JoinDayCount(const DateTimeParts& parts) {
    return FromDaySeconds({DaysFromCivil(parts.year, parts.month, parts.day) - kEpochShift,
                           parts.hour * 3600 + parts.minute * 60 + parts.second});
}

DateTimeParts AddSeconds(const DateTimeParts& parts, std::int64_t seconds) {
    const std::int64_t total =
        (DaysFromCivil(parts.year, parts.month, parts.day) * kSecondsPerDay) + parts.hour * 3600 +
        parts.minute * 60 + parts.second + seconds;
    const std::int64_t days = total / kSecondsPerDay - (total % kSecondsPerDay < 0 ? 1 : 0);
    const std::int64_t rest = total - days * kSecondsPerDay;
    DateTimeParts moved;
    CivilFromDays(days, moved);
    moved.hour = static_cast<int>(rest / 3600);
    moved.minute = static_cast<int>(rest / 60 % 60);
    moved.second = static_cast<int>(rest % 60);
    return moved;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace oracle
