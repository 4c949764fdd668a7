// Oracle's implicit conversions between numbers and text (TO_CHAR and TO_NUMBER without a
// model, the text minimum format TM): the session's decimal character both ways, no leading zero
// before it (0.5 -> ".5"), no trailing zeros; scientific notation past 64 characters.
#pragma once

#include <string>
#include <string_view>

#include "oracle/runtime/decimal/Decimal.h"

namespace oracle {

// Fixed notation, or scientific notation when that would take more than 64 characters.
std::string NumberToText(const Decimal& value, char decimalChar);
// The shortest scientific notation (TME): every significant digit, one before the decimal
// character, and an exponent of at least two digits: 1.25E+03, 5E-130.
std::string NumberToScientificText(const Decimal& value, char decimalChar);
// Throws OracleError (ORA-01722) for anything but an optionally signed decimal number with the
// session's decimal character and an optional exponent, blanks around it allowed.
Decimal TextToNumber(std::string_view text, char decimalChar);

}  // namespace oracle
