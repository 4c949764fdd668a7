// Calendar arithmetic on the proleptic Gregorian calendar (days-from-civil), so that dates
// before 1900 and far ahead convert without a table.
#include "database/core/DateTime.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace db {
namespace {

// Day 0 of the module's date-time (1899-12-30) counted from 1970-01-01.
constexpr long long kEpochOffset = -25569;

long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

double EncodeDateTime(const CalendarTime& t) {
    const long long days =
        DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) -
        kEpochOffset;
    const double time =
        (t.hour * 3600000.0 + t.minute * 60000.0 + t.second * 1000.0 + t.millisecond) / 86400000.0;
    // Before day 0 the fraction still counts forward from midnight, written with the sign of
    // the day: -1.25 is 1899-12-29 06:00.
    return days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
}

CalendarTime DecodeDateTime(double dateTime) {
    const double wholeDays = std::trunc(dateTime);
    long long ms = std::llround(std::fabs(dateTime - wholeDays) * 86400000.0);
    long long days = static_cast<long long>(wholeDays);
    if (ms >= 86400000) {
        ms -= 86400000;
        days += dateTime >= 0 ? 1 : -1;
    }
    CalendarTime t;
    CivilFromDays(days + kEpochOffset, t.year, t.month, t.day);
    t.hour = static_cast<int>(ms / 3600000);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

std::string FormatDate(double dateTime, const std::string& pattern, char dateSeparator) {
    const CalendarTime t = DecodeDateTime(dateTime);
    std::string out;
    char buf[16];
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
        std::size_t run = 1;
        while (i + run < pattern.size() &&
               std::tolower(static_cast<unsigned char>(pattern[i + run])) == c) {
            ++run;
        }
        if (c == 'd' || c == 'm') {
            const int v = c == 'd' ? t.day : t.month;
            std::snprintf(buf, sizeof buf, run >= 2 ? "%02d" : "%d", v);
            out += buf;
        } else if (c == 'y') {
            std::snprintf(buf, sizeof buf, run >= 3 ? "%04d" : "%02d",
                          run >= 3 ? t.year : t.year % 100);
            out += buf;
        } else {
            out.append(run, c == '/' ? dateSeparator : pattern[i]);
        }
        i += run;
    }
    return out;
}

bool ParseDate(const std::string& text, const std::string& pattern, char dateSeparator,
               double& dateTime) {
    int day = 0;
    int month = 0;
    int year = 0;
    std::size_t pos = 0;
    auto readNumber = [&](std::size_t maxDigits, int& value) {
        std::size_t n = 0;
        value = 0;
        while (pos < text.size() && n < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text[pos]))) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        return n > 0;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
        std::size_t run = 1;
        while (i + run < pattern.size() &&
               std::tolower(static_cast<unsigned char>(pattern[i + run])) == c) {
            ++run;
        }
        if (c == 'd' || c == 'm' || c == 'y') {
            int& target = c == 'd' ? day : c == 'm' ? month : year;
            if (!readNumber(c == 'y' ? 4 : 2, target)) {
                return false;
            }
            if (c == 'y' && run < 3 && target < 100) {
                target += target < 50 ? 2000 : 1900;
            }
        } else {
            const char expected = c == '/' ? dateSeparator : pattern[i];
            for (std::size_t k = 0; k < run; ++k, ++pos) {
                if (pos >= text.size() || text[pos] != expected) {
                    return false;
                }
            }
        }
        i += run;
    }
    if (pos != text.size() || !IsValidDate(year, month, day)) {
        return false;
    }
    dateTime = EncodeDateTime({year, month, day});
    return true;
}

}  // namespace db
