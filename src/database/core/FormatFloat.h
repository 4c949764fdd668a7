// Numeric display formats of fields and grid footers ("###,###,###,##0.000", "Total:,0"):
// 0 is a digit always shown, # a digit shown when significant, the first . the decimal mark,
// a , anywhere among the digits turns on thousands grouping; up to three ;-separated sections
// (positive;negative;zero); other characters and quoted text are written as they stand.
#pragma once

#include <string>

namespace db {

std::string FormatFloat(const std::string& format, double value, char decimalSeparator,
                        char thousandSeparator);

// Rounds the exact decimal form of `value` (its shortest round-trip text) to `decimals`
// places, halves away from zero, and returns the digits with a '.' mark and no sign.
std::string RoundDecimal(double value, int decimals, bool& negative);

}  // namespace db
