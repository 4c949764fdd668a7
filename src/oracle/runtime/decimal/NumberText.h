// Oracle's implicit conversions between numbers and text (TO_CHAR and TO_NUMBER without a
// model): the session's decimal character both ways, no leading zero before it (0.5 -> ".5"),
// no trailing zeros, no exponent.
#pragma once

#include <string>
#include <string_view>

#include "oracle/runtime/decimal/Decimal.h"

namespace oracle {

// Throws UnsupportedError for values whose text would need Oracle's scientific notation (more
// than 40 characters).
std::string NumberToText(const Decimal& value, char decimalChar);
// Throws OracleError (ORA-01722) for anything but an optionally signed decimal number with the
// session's decimal character and an optional exponent, blanks around it allowed.
Decimal TextToNumber(std::string_view text, char decimalChar);

}  // namespace oracle
