// Number <-> text without a format model.
#include "oracle/runtime/decimal/NumberText.h"

#include "oracle/runtime/OracleError.h"

namespace oracle {
namespace {

// Oracle writes a number in at most 40 characters before it turns to scientific notation.
constexpr std::size_t kLongestPlainText = 40;
// The significant digits every NUMBER holds.
constexpr std::size_t kGuaranteedDigits = 38;

}  // namespace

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
        const int room = static_cast<int>(kLongestPlainText - text.size()) - 1;
        if (fractionCount > room && room > 0 && value.digits.size() > kGuaranteedDigits) {
            return NumberToText(value.Rounded(room), decimalChar);
        }
        text += decimalChar;
        text += value.FractionDigits(fractionCount);
    }
    if (text.size() > kLongestPlainText) {
        throw UnsupportedError("number " + text.substr(0, 12) +
                               "... needs scientific notation, which is not supported");
    }
    return text;
}

Decimal TextToNumber(std::string_view text, char decimalChar) {
    const auto parsed = ParseDecimal(text, decimalChar);
    if (!parsed) {
        throw OracleError(ora::kInvalidNumber);
    }
    return *parsed;
}

}  // namespace oracle
