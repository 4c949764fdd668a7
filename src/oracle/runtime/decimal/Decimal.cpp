// Decimal digits of doubles and integers, with rounding half away from zero on those digits.
#include "oracle/runtime/decimal/Decimal.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace oracle {
namespace {

// Drops leading and trailing zeros so that each value has one representation.
Decimal Normalized(Decimal d) {
    // Dropping a leading zero shifts the point one place left, so "005" with pointPos 1 (0.05)
    // becomes "5" with pointPos -1. Trailing zeros go without touching pointPos.
    const auto firstNonZero = d.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        // Zero also loses its sign and exponent here, so that -0 and 0E5 become the same empty
        // Decimal that IsZero tests for.
        return Decimal{};
    }
    d.digits.erase(0, firstNonZero);
    d.pointPos -= static_cast<int>(firstNonZero);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Decimal Decimal::FromDouble(double value) {
    // The shortest text that reads back as the same double: 12.345 stays 12.345, never
    // 12.3449999999999997513.
    char buffer[64];
    // Scientific notation puts exactly one digit before the point. The loop below can therefore
    // skip the '.' without noting where it stood.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (IsDigit(text[i])) {
            d.digits += text[i];
        }
    }
    int exponent = 0;
    const char* expBegin = text.data() + i + 1;
    // std::from_chars accepts a leading '-' but not a '+', and std::to_chars writes one, as in
    // 1.2345e+01.
    if (*expBegin == '+') {
        ++expBegin;
    }
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    // The text is d.ddd * 10^exponent while Decimal means 0.dddd * 10^pointPos, hence the one
    // more: 12.345 is 1.2345e+01 and gets pointPos 2.
    d.pointPos = exponent + 1;
    return Normalized(d);
}

// The value is written out with its sign, which is then skipped, instead of being negated first:
// the smallest 64-bit integer has no positive counterpart. 1200 gives "1200" with pointPos 4,
// normalized to "12" with pointPos 4.
Decimal Decimal::FromInteger(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    d.digits.assign(d.negative ? buffer + 1 : buffer, result.ptr);
    d.pointPos = static_cast<int>(d.digits.size());
    return Normalized(d);
}

std::string Decimal::IntegerDigits() const {
    if (pointPos <= 0) {
        return {};
    }
    const auto whole = static_cast<std::size_t>(pointPos);
    std::string out = digits.substr(0, std::min(whole, digits.size()));
    // Restores the zeros that normalizing removed before the point: "12" with pointPos 4 gives
    // "1200".
    out.append(whole - out.size(), '0');
    return out;
}

std::string Decimal::FractionDigits(int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // A negative index stands for a zero between the point and the first digit, and an index
        // past the end for a dropped trailing zero. 0.0012 ("12", pointPos -2) gives "00120" for
        // five digits. Digits after `count` are cut off, not rounded.
        const int index = pointPos + i;
        const bool present = index >= 0 && index < static_cast<int>(digits.size());
        out += present ? digits[static_cast<std::size_t>(index)] : '0';
    }
    return out;
}

Decimal Decimal::Rounded(int places) const {
    // In 64 bits: any int count of places, added to the point's position, stays exact.
    const long long keep = static_cast<long long>(pointPos) + places;
    // `keep` is how many leading digits survive. When it covers them all there is nothing to
    // round.
    if (keep >= static_cast<long long>(digits.size())) {
        return *this;
    }
    // The first digit lies at least one place below the deciding one, so the value is under a
    // tenth of the rounding unit. With keep equal to 0 the first digit still decides: 0.5 at 0
    // places becomes 1.
    if (keep < 0) {
        return Decimal{};
    }
    Decimal d = *this;
    // Only the first dropped digit matters for rounding half away from zero. 12.345 at 2 places
    // keeps 4 digits, sees the '5' and gives 12.35; the sign plays no part.
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        auto i = static_cast<int>(keep) - 1;
        // Carries through the trailing nines. If every kept digit was a nine, or none was kept, a
        // new leading 1 moves the point: 9.99 at 1 place goes from "99" to "100" with pointPos 2,
        // which is 10.
        for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) {
            d.digits[static_cast<std::size_t>(i)] = '0';
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    // Cutting or carrying can leave trailing zeros, or no digits at all, and the other methods
    // count on neither being mistaken for a nonzero value.
    return Normalized(d);
}

Decimal Decimal::Truncated(int places) const {
    const long long keep = static_cast<long long>(pointPos) + places;
    if (keep >= static_cast<long long>(digits.size())) {
        return *this;
    }
    // Unlike in Rounded, keep equal to 0 needs no look at the first digit, because truncation
    // drops it whatever it is.
    if (keep <= 0) {
        return Decimal{};
    }
    Decimal d = *this;
    d.digits.resize(static_cast<std::size_t>(keep));
    return Normalized(d);
}

double Decimal::ToDouble() const {
    if (IsZero()) {
        return 0.0;
    }
    // from_chars, unlike strtod, reads the point whatever the process's locale. A value beyond
    // the double range becomes an infinity (which callers refuse as an overflow) or a zero.
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(pointPos);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // std::from_chars leaves `value` unchanged when the result is out of range, so the
        // position of the point tells a too large number from a too small one.
        const double magnitude = pointPos > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    return value;
}

std::optional<std::int64_t> Decimal::ToInteger() const {
    if (IsZero()) {
        return 0;
    }
    // Digits have no trailing zeros, so a point inside them means a real fraction. The upper
    // limit, 19 digits, is the length of the largest 64-bit integer; it also keeps IntegerDigits
    // from filling in a long run of zeros. Some 19-digit values still do not fit, which from_chars
    // reports below.
    if (pointPos < static_cast<int>(digits.size()) ||
        pointPos > std::numeric_limits<std::int64_t>::digits10 + 1) {
        return std::nullopt;
    }
    const std::string text = (negative ? "-" : "") + IntegerDigits();
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

std::optional<Decimal> ParseDecimal(std::string_view text, char decimalChar) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // Only blanks are trimmed; a tab or line break makes the text invalid. At least one character
    // remains, so text[0] can be read next.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') {
        d.negative = text[i] == '-';
        ++i;
    }
    int integerDigits = 0;
    bool sawDigit = false;
    bool sawDecimal = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            d.digits += c;
            sawDigit = true;
            if (!sawDecimal) {
                ++integerDigits;
            }
        } else if (c == decimalChar && !sawDecimal) {
            // The decimal character is not stored; integerDigits remembers its place. A second one
            // ends the loop and is refused as leftover text.
            sawDecimal = true;
        } else {
            break;
        }
    }
    // Refuses a lone sign or decimal character, while ".5" and "5." both pass.
    if (!sawDigit) {
        return std::nullopt;
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const auto result = std::from_chars(text.data() + i, text.data() + text.size(), exponent);
        // The sign was taken off before, so 1E-100001 is refused just like 1E100001 and is not
        // read as zero.
        if (result.ec != std::errc{} || result.ptr == text.data() + i || exponent > 100000) {
            return std::nullopt;
        }
        i = static_cast<std::size_t>(result.ptr - text.data());
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // "12.345E2" has 2 integer digits and exponent 2, so pointPos is 4: 1234.5. Leading zeros are
    // counted too, and Normalized takes them off again.
    d.pointPos = integerDigits + static_cast<int>(exponent);
    return Normalized(d);
}

}  // namespace oracle
