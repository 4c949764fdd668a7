// The module's date-time: days since 1899-12-30 with the time of day as the fraction
// (0.125 is three hours), and its conversion from and to calendar fields.
#pragma once

#include <string>

namespace db {

struct CalendarTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

double EncodeDateTime(const CalendarTime& t);
// Splits a date-time into calendar fields, rounded to the nearest millisecond.
CalendarTime DecodeDateTime(double dateTime);
bool IsValidDate(int year, int month, int day);

// Formats with a short date pattern made of d, dd, m, mm, yy, yyyy and literal characters; a
// slash stands for `dateSeparator`.
std::string FormatDate(double dateTime, const std::string& pattern, char dateSeparator);
// Reads text written in that pattern; false when the text is no valid date.
bool ParseDate(const std::string& text, const std::string& pattern, char dateSeparator,
               double& dateTime);

}  // namespace db
