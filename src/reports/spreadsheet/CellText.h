// The texts of spreadsheet cells: the header name of a field, and how a field's text is read as
// a number or a date-time under the session's format settings and measured for column widths.
#pragma once

#include <optional>
#include <string>

namespace db {
class Field;
struct FormatSettings;
}  // namespace db

namespace reports {

// The field's display label, or its name when it has none.
std::string DisplayName(const db::Field& field);

// A number in the session's notation: blanks around it, an optional sign, digits whose
// thousands may be grouped by the thousands separator, an optional decimal separator with
// digits, an optional exponent ("-1.234,5", "0008142", "1,5E3" with a comma decimal).
std::optional<double> ReadNumber(const std::string& text, const db::FormatSettings& formats);

// A date in the short date format with an optional time "hh:nn" or "hh:nn:ss" after a blank,
// as a date-time (days since 1899-12-30).
std::optional<double> ReadDateTime(const std::string& text, const db::FormatSettings& formats);

// Length in characters as the spreadsheet counts them (UTF-16 units).
int CellTextLength(const std::string& utf8);

}  // namespace reports
