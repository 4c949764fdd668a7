// The module's date-times to calendar fields and text, with millisecond precision, on the
// calendar arithmetic the Oracle functions use.
#include "database/core/DateTime.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "oracle/runtime/calendar/DateTime.h"

namespace db {
namespace {

// Day 0 of the module's date-time (1899-12-30) counted from 1970-01-01.
constexpr long long kEpochOffset = -25569;

}  // namespace

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= oracle::DaysInMonth(year, month);
}

double EncodeDateTime(const CalendarTime& t) {
    const long long days = oracle::DaysFromCivil(t.year, t.month, t.day) - kEpochOffset;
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
    oracle::DateTimeParts date;
    oracle::CivilFromDays(days + kEpochOffset, date);
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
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
