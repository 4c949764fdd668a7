// Hand-written readers rather than the C library's: strtod follows the process locale, which
// belongs to the host, and accepts forms (hex, "inf", "nan") that are no numbers to a user.
// The text is brought to the C notation and read by from_chars, which no locale changes.
#include "reports/spreadsheet/CellText.h"

#include <QString>
#include <charconv>

#include "database/core/DateTime.h"
#include "database/core/Field.h"
#include "database/core/FormatSettings.h"

namespace reports {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Digits from `at`; with `separator`, groups of three after the first group of one to three.
// Appends the digits to `digits`; false when the grouping is broken.
bool ReadIntegerPart(const std::string& s, std::size_t& at, char separator, std::string& digits) {
    const std::size_t start = at;
    while (at < s.size() && IsDigit(s[at])) {
        digits += s[at++];
    }
    if (at == s.size() || s[at] != separator || at == start || at - start > 3) {
        return true;
    }
    while (at < s.size() && s[at] == separator) {
        ++at;
        for (int k = 0; k < 3; ++k, ++at) {
            if (at >= s.size() || !IsDigit(s[at])) {
                return false;
            }
            digits += s[at];
        }
    }
    return at == s.size() || !IsDigit(s[at]);
}

// "hh:nn" or "hh:nn:ss" as a fraction of a day.
std::optional<double> ReadTime(const std::string& s) {
    int parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t at = 0;
    while (count < 3) {
        const std::size_t start = at;
        while (at < s.size() && IsDigit(s[at]) && at - start < 2) {
            parts[count] = parts[count] * 10 + (s[at++] - '0');
        }
        if (at == start) {
            return std::nullopt;
        }
        ++count;
        if (at == s.size() || s[at] != ':') {
            break;
        }
        ++at;
    }
    if (at != s.size() || count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) {
        return std::nullopt;
    }
    return (parts[0] * 3600 + parts[1] * 60 + parts[2]) / 86400.0;
}

}  // namespace

std::string DisplayName(const db::Field& field) {
    return field.DisplayLabel.empty() ? field.FieldName() : field.DisplayLabel;
}

std::optional<double> ReadNumber(const std::string& text, const db::FormatSettings& formats) {
    const std::string s = Trimmed(text);
    std::size_t at = 0;
    std::string normal;  // the number in the C notation
    if (at < s.size() && (s[at] == '-' || s[at] == '+')) {
        normal += s[at++];
    }
    std::string digits;
    if (!ReadIntegerPart(s, at, formats.thousandSeparator, digits)) {
        return std::nullopt;
    }
    std::string fraction;
    if (at < s.size() && s[at] == formats.decimalSeparator) {
        ++at;
        while (at < s.size() && IsDigit(s[at])) {
            fraction += s[at++];
        }
    }
    if (digits.empty() && fraction.empty()) {
        return std::nullopt;
    }
    normal += (digits.empty() ? "0" : digits) + "." + (fraction.empty() ? "0" : fraction);
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        normal += s[at++];
        if (at < s.size() && (s[at] == '-' || s[at] == '+')) {
            normal += s[at++];
        }
        const std::size_t start = at;
        while (at < s.size() && IsDigit(s[at])) {
            normal += s[at++];
        }
        if (at == start) {
            return std::nullopt;
        }
    }
    if (at != s.size()) {
        return std::nullopt;
    }
    double value = 0;
    const char* begin = normal.c_str() + (normal[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, normal.c_str() + normal.size(), value);
    if (error != std::errc() || end != normal.c_str() + normal.size()) {
        return std::nullopt;  // beyond the range of a double
    }
    return value;
}

std::optional<double> ReadDateTime(const std::string& text, const db::FormatSettings& formats) {
    const std::string s = Trimmed(text);
    const auto blank = s.find(' ');
    double date = 0;
    if (!db::ParseDate(s.substr(0, blank), formats.shortDateFormat, formats.dateSeparator, date)) {
        return std::nullopt;
    }
    if (blank == std::string::npos) {
        return date;
    }
    const auto time = ReadTime(Trimmed(s.substr(blank)));
    if (!time) {
        return std::nullopt;
    }
    // Days before day zero count backwards while their time of day still counts forwards.
    return date < 0 ? date - *time : date + *time;
}

int CellTextLength(const std::string& utf8) {
    return static_cast<int>(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).size());
}

}  // namespace reports
