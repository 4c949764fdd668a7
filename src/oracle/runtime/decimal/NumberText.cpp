// Number <-> text without a format model.
#include "oracle/runtime/decimal/NumberText.h"

#include "oracle/runtime/OracleError.h"

namespace oracle {
namespace {

// A quotient's digits past 40 characters are rounded away.
constexpr std::size_t kLongestQuotientText = 40;
// The significant digits every NUMBER holds.
constexpr std::size_t kGuaranteedDigits = 38;
// The text minimum format writes fixed notation up to 64 characters, scientific notation past.
constexpr std::size_t kLongestFixedText = 64;

}  // namespace

std::string NumberToScientificText(const Decimal& value, char decimalChar) {
    if (value.IsZero()) {
        return "0E+00";
    }
    std::string text = value.negative ? "-" : "";
    text += value.digits.front();
    if (value.digits.size() > 1) {
        text += decimalChar;
        text += value.digits.substr(1);
    }
    const int exponent = value.pointPos - 1;
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    return text + (exponent < 0 ? "E-" : "E+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

std::string NumberToText(const Decimal& value, char decimalChar) {
    if (value.IsZero()) {
        return "0";
    }
    std::string text = value.negative ? "-" : "";
    text += value.IntegerDigits();
    const int fractionCount = static_cast<int>(value.digits.size()) - value.pointPos;
    if (fractionCount > 0) {
        // The digits of a long quotient past the 40 characters are rounded away (TO_CHAR(2/3) is
        // .666666666666666666666666666666666666667); a long text of few digits, a whole part
        // too long or leading zeros, needs scientific notation instead.
        const int room = static_cast<int>(kLongestQuotientText - text.size()) - 1;
        if (fractionCount > room && room > 0 && value.digits.size() > kGuaranteedDigits) {
            return NumberToText(value.Rounded(room), decimalChar);
        }
        text += decimalChar;
        text += value.FractionDigits(fractionCount);
    }
    return text.size() > kLongestFixedText ? NumberToScientificText(value, decimalChar) : text;
}

Decimal TextToNumber(std::string_view text, char decimalChar) {
    const auto parsed = ParseDecimal(text, decimalChar);
    if (!parsed) {
        throw OracleError(ora::kInvalidNumber);
    }
    return *parsed;
}

}  // namespace oracle
