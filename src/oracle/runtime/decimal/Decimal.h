// Exact decimal view of a number (a double's shortest round-trip text, or an integer), on which
// Oracle's rounding, truncation and formatting work digit by digit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oracle {

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^pointPos, where digits has no leading and no
// trailing zeros; zero has empty digits. Example: 12.345 -> digits "12345", pointPos 2.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointPos = 0;

    static Decimal FromDouble(double value);  // value must be finite
    static Decimal FromInteger(std::int64_t value);

    bool IsZero() const { return digits.empty(); }
    // Digits of the integer part, without leading zeros ("" when below 1).
    std::string IntegerDigits() const;
    // The first `count` fractional digits, zero-filled.
    std::string FractionDigits(int count) const;

    // Half away from zero at `places` fractional digits (negative: left of the point).
    Decimal Rounded(int places) const;
    Decimal Truncated(int places) const;

    double ToDouble() const;
    // The value as an integer when it is one and fits in 64 bits.
    std::optional<std::int64_t> ToInteger() const;
};

// Oracle's NUMBER holds magnitudes below 1E126 (pointPos 126 at most) and takes those below
// 1E-130 (pointPos below -129) as zero.
inline constexpr int kNumberLargestPointPos = 126;
inline constexpr int kNumberSmallestPointPos = -129;

// Reads sign, digits, one decimal character and an exponent (E), with leading and trailing
// blanks allowed; nothing else. Returns nullopt for any other text.
std::optional<Decimal> ParseDecimal(std::string_view text, char decimalChar);

}  // namespace oracle
