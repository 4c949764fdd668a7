// Mantissas as unsigned 128-bit integers; decimal digits go through text, where from_chars and
// to_chars give the exact and shortest conversions.
#include "database/engines/odbc/NumericStruct.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "database/core/DatabaseError.h"
#include "database/core/ParseNumber.h"

namespace db {
namespace {

__extension__ typedef unsigned __int128 Mantissa;

Mantissa MantissaOf(const SQL_NUMERIC_STRUCT& number) {
    Mantissa m = 0;
    for (int i = SQL_MAX_NUMERIC_LEN - 1; i >= 0; --i) {
        m = (m << 8) | number.val[i];
    }
    return m;
}

std::string Digits(Mantissa m) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

SQL_NUMERIC_STRUCT Struct(bool negative, const std::string& digits, int scale) {
    Mantissa m = 0;
    for (const char d : digits) {
        m = m * 10 + static_cast<unsigned>(d - '0');
    }
    SQL_NUMERIC_STRUCT number{};
    number.precision = static_cast<SQLCHAR>(m == 0 ? 1 : digits.size());
    number.scale = static_cast<SQLSCHAR>(scale);
    number.sign = negative && m != 0 ? 0 : 1;
    for (int i = 0; i < SQL_MAX_NUMERIC_LEN; ++i) {
        number.val[i] = static_cast<SQLCHAR>(m & 0xFF);
        m >>= 8;
    }
    return number;
}

}  // namespace

Variant VariantFromNumeric(const SQL_NUMERIC_STRUCT& number) {
    std::string digits = Digits(MantissaOf(number));
    const bool negative = number.sign == 0;
    int scale = number.scale;
    // Trailing zeros of a fraction do not make it one: 5300 at scale 2 is the integer 53.
    while (scale > 0 && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    if (digits == "0") {
        return Variant(std::int64_t{0});
    }
    const std::string sign = negative ? "-" : "";
    if (scale <= 0 && digits.size() + static_cast<std::size_t>(-scale) <= 19) {
        if (const auto integer = ParseNumber<std::int64_t>(
                sign + digits + std::string(static_cast<std::size_t>(-scale), '0'))) {
            return Variant(*integer);
        }
    }
    const auto real =
        ParseNumber<double>(sign + digits + "e" + std::to_string(-scale));  // correctly rounded
    if (!real || !std::isfinite(*real)) {
        throw DatabaseError(Failure::NumberBeyondDouble, "number beyond the range of a double", {});
    }
    return Variant(*real);
}

SQL_NUMERIC_STRUCT NumericFromInteger(std::int64_t value) {
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return Struct(value < 0, Digits(magnitude), 0);
}

SQL_NUMERIC_STRUCT NumericFromDouble(double value) {
    if (!std::isfinite(value)) {
        throw DatabaseError(Failure::NonFiniteNumber, "a number that is not finite cannot be sent",
                            {});
    }
    // Shortest round-trip, scientific: "d.ddde±x".
    char text[64];
    char* end =
        std::to_chars(text, text + sizeof text, std::abs(value), std::chars_format::scientific).ptr;
    const std::string spelt(text, end);
    const std::size_t e = spelt.find('e');
    std::string digits = spelt.substr(0, 1) + (e > 2 ? spelt.substr(2, e - 2) : "");
    const int exponent = std::stoi(spelt.substr(e + 1));
    // value = digits * 10^(exponent - (digits - 1)); the scale is the negated power.
    int scale = static_cast<int>(digits.size()) - 1 - exponent;
    if (scale < 0 && digits.size() + static_cast<std::size_t>(-scale) <= 38) {
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    if (scale > std::numeric_limits<SQLSCHAR>::max() ||
        scale < std::numeric_limits<SQLSCHAR>::min()) {
        throw DatabaseError(Failure::NumberBeyondNumber,
                            "number " + spelt + " beyond the range of a NUMBER", {spelt});
    }
    return Struct(std::signbit(value), digits == "0" ? "0" : digits, scale);
}

}  // namespace db
