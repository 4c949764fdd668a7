// Exact decimal arithmetic on GMP integers; doubles in and out through their decimal text, which
// std::to_chars gives shortest and std::from_chars reads back correctly rounded.
#include "oracle/runtime/decimal/ExactDecimal.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "oracle/runtime/OracleError.h"

namespace oracle {
namespace {

// A quotient is cut to this many digits whatever its exponent, whereas AsNumber may keep one fewer
// than kNumberDigits. The two limits are separate even though they are equal.
constexpr std::size_t kQuotientDigits = 40;
constexpr std::size_t kNumberDigits = 40;
constexpr int kLargestPointPos = kNumberLargestPointPos;
constexpr int kSmallestPointPos = kNumberSmallestPointPos;

// Callers cast a long to the unsigned parameter, so they must first make sure it is not negative;
// a negative count would turn into an enormous power.
mpz_class PowerOfTen(unsigned long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
    return p;
}

// The number of decimal digits of a nonzero magnitude (mpz_sizeinbase may say one too many).
std::size_t DigitCount(const mpz_class& magnitude) {
    // The estimate is exact or one too high. If it says 3 for 99, the comparison 99 < 10^2
    // corrects it to 2. An estimate of 1 cannot be too high.
    const std::size_t estimate = mpz_sizeinbase(magnitude.get_mpz_t(), 10);
    return estimate > 1 && cmp(magnitude, PowerOfTen(estimate - 1)) < 0 ? estimate - 1 : estimate;
}

}  // namespace

ExactDecimal ExactDecimal::FromInteger(std::int64_t value) {
    // mpz_class has no constructor for long long, hence the cast. It relies on long having 64
    // bits.
    return ExactDecimal(mpz_class(static_cast<long>(value)), 0);
}

// The result is not cut to NUMBER's digits or range; AsNumber does that. 12.345 is written as
// 1.2345e+01, read as the integer 12345 with 5 digits, and ends as 12345 * 10^-3.
ExactDecimal ExactDecimal::FromDouble(double value) {
    // Shortest scientific text: [-]d[.ddd]e±xx with at most 17 digits, which fit 64 bits.
    char buffer[40];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const char* p = buffer;
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    unsigned long digits = 0;
    long digitCount = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') {
            digits = digits * 10 + static_cast<unsigned long>(*p - '0');
            ++digitCount;
        }
    }
    long exponent = 0;
    ++p;  // past 'e'
    // std::from_chars refuses a leading '+', so it is stepped over; a '-' is left for it to read.
    p += *p == '+' ? 1 : 0;
    std::from_chars(p, end, exponent);
    mpz_class coefficient(digits);
    if (negative) {
        coefficient = -coefficient;
    }
    // Reading the digits as one integer moves the point right by all digits but the first, and the
    // exponent makes up for it: 1 - (5 - 1) = -3 for 12.345.
    return ExactDecimal(std::move(coefficient), exponent - (digitCount - 1));
}

ExactDecimal ExactDecimal::FromDecimal(const Decimal& value) {
    if (value.IsZero() || value.pointPos < kSmallestPointPos) {
        return {};
    }
    // A value that passes this test can still overflow in AsNumber, when rounding carries it up to
    // 1E126.
    if (value.pointPos > kLargestPointPos) {
        throw OracleError(ora::kNumericOverflow);
    }
    mpz_class coefficient(value.digits, 10);
    if (value.negative) {
        coefficient = -coefficient;
    }
    // 0.d1...dn * 10^pointPos equals the integer d1...dn * 10^(pointPos - n), so "12345" with
    // pointPos 2 becomes 12345 * 10^-3.
    return ExactDecimal(std::move(coefficient),
                        value.pointPos - static_cast<long>(value.digits.size()))
        .AsNumber();
}

ExactDecimal ExactDecimal::AsNumber() const {
    if (Sign() == 0) {
        return {};
    }
    // Rounding works on the magnitude, which makes half go away from zero for both signs; the sign
    // returns in the last line.
    mpz_class magnitude = abs(coefficient_);
    long exponent = exponent_;
    // value = 0.d1d2... * 10^pointPos; base-100 digits begin at even powers of ten, so an odd
    // pointPos leaves one decimal digit in the leading base-100 digit.
    long pointPos = static_cast<long>(DigitCount(magnitude)) + exponent;
    // For 123 pointPos is 3, so 39 digits are kept; for 1234 it is 4 and 40 are kept. Comparing
    // with != 0 also catches negative odd positions, whose remainder in C++ is -1.
    const long kept = static_cast<long>(kNumberDigits) - (pointPos % 2 != 0 ? 1 : 0);
    const long dropped = static_cast<long>(DigitCount(magnitude)) - kept;
    if (dropped > 0) {
        const mpz_class unit = PowerOfTen(static_cast<unsigned long>(dropped));
        const mpz_class rest = magnitude % unit;
        magnitude /= unit;
        if (2 * rest >= unit) {
            ++magnitude;
        }
        exponent += dropped;
        // Rounding can carry into a new digit, as 99 to 100 does, so the position is counted
        // again. The range checks must come after this: a value just below 1E126 may have become
        // 1E126, which overflows.
        pointPos = static_cast<long>(DigitCount(magnitude)) + exponent;
    }
    if (pointPos > kLargestPointPos) {
        throw OracleError(ora::kNumericOverflow);
    }
    if (pointPos < kSmallestPointPos) {
        return {};
    }
    // The explicit mpz_class is needed because -magnitude is a GMP expression object, and both
    // branches must have one type.
    return ExactDecimal(Sign() < 0 ? mpz_class(-magnitude) : magnitude, exponent);
}

long ExactDecimal::Align(const ExactDecimal& a, const ExactDecimal& b, mpz_class& ca,
                         mpz_class& cb) {
    // The smaller exponent makes both differences zero or positive, as PowerOfTen requires, and
    // only multiplies, so nothing is lost. For 1.5 and 0.25, 15e-1 and 25e-2 become 150 and 25
    // with exponent -2.
    const long exponent = std::min(a.exponent_, b.exponent_);
    ca = a.exponent_ == exponent
             ? a.coefficient_
             : a.coefficient_ * PowerOfTen(static_cast<unsigned long>(a.exponent_ - exponent));
    cb = b.exponent_ == exponent
             ? b.coefficient_
             : b.coefficient_ * PowerOfTen(static_cast<unsigned long>(b.exponent_ - exponent));
    return exponent;
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
    mpz_class ca;
    mpz_class cb;
    const long exponent = ExactDecimal::Align(a, b, ca, cb);
    // The sum keeps every digit; callers that need a NUMBER apply AsNumber afterwards.
    return ExactDecimal(ca + cb, exponent);
}

ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
    return a + (-b);
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
    return ExactDecimal(a.coefficient_ * b.coefficient_, a.exponent_ + b.exponent_);
}

ExactDecimal ExactDecimal::operator-() const {
    return ExactDecimal(-coefficient_, exponent_);
}

ExactDecimal ExactDecimal::Quotient(const ExactDecimal& a, const ExactDecimal& b) {
    if (b.Sign() == 0) {
        throw OracleError(ora::kDivisorIsZero);
    }
    // Besides saving work, this protects the digit counts below: a zero quotient would count as
    // one digit, and subtracting 40 from that would wrap around in std::size_t.
    if (a.Sign() == 0) {
        return {};
    }
    mpz_class dividend = abs(a.coefficient_);
    mpz_class divisor = abs(b.coefficient_);
    // Scale so that the integer quotient has more digits than are kept.
    const long scale = static_cast<long>(kQuotientDigits + 2 + DigitCount(divisor)) -
                       static_cast<long>(DigitCount(dividend));
    // The scaled dividend gets 42 digits more than the divisor, so the integer quotient has 42 or
    // 43. A dividend that is already longer than that makes the scale negative, and the divisor is
    // enlarged instead.
    if (scale >= 0) {
        dividend *= PowerOfTen(static_cast<unsigned long>(scale));
    } else {
        divisor *= PowerOfTen(static_cast<unsigned long>(-scale));
    }
    mpz_class quotient = dividend / divisor;
    // This is 2 or 3, so the unsigned subtraction cannot wrap. For 1 / 3 the scale is 42, the
    // quotient is 42 threes, and 2 of them are dropped.
    const std::size_t dropped = DigitCount(quotient) - kQuotientDigits;
    const mpz_class unit = PowerOfTen(dropped);
    const mpz_class rest = quotient % unit;
    quotient /= unit;
    // The remainder of the integer division can be ignored here: it adds less than one to `rest`,
    // which cannot lift it from below half a unit to half.
    if (2 * rest >= unit) {
        ++quotient;
    }
    if (a.Sign() != b.Sign()) {
        quotient = -quotient;
    }
    // Takes back the scaling and adds the dropped digits. For 1 / 3 the exponent is 0 - 0 - 42 + 2
    // = -40, giving 40 threes after the point.
    return ExactDecimal(std::move(quotient),
                        a.exponent_ - b.exponent_ - scale + static_cast<long>(dropped));
}

ExactDecimal ExactDecimal::Remainder(const ExactDecimal& a, const ExactDecimal& b) {
    // Must come before the division, since GMP raises a fatal error on a zero divisor.
    if (b.Sign() == 0) {
        return a;
    }
    mpz_class ca;
    mpz_class cb;
    const long exponent = Align(a, b, ca, cb);
    mpz_class rest;
    // Truncating division gives the remainder the sign of the dividend: -7 and 3 give -1.
    // Fractions work because both sides share one exponent: 7.5 and 2 become 75 and 20, leaving 15
    // * 10^-1.
    mpz_tdiv_r(rest.get_mpz_t(), ca.get_mpz_t(), cb.get_mpz_t());
    return ExactDecimal(std::move(rest), exponent);
}

ExactDecimal ExactDecimal::Floor() const {
    // With no negative exponent the value is already whole, and negating the exponent for
    // PowerOfTen would not be valid.
    if (exponent_ >= 0) {
        return *this;
    }
    mpz_class whole;
    // fdiv rounds toward minus infinity, so -1.5 (-15 / 10) gives -2, where plain mpz_class
    // division would give -1.
    mpz_fdiv_q(whole.get_mpz_t(), coefficient_.get_mpz_t(),
               PowerOfTen(static_cast<unsigned long>(-exponent_)).get_mpz_t());
    return ExactDecimal(std::move(whole), 0);
}

ExactDecimal ExactDecimal::Ceiling() const {
    if (exponent_ >= 0) {
        return *this;
    }
    mpz_class whole;
    // cdiv rounds toward plus infinity: 1.5 gives 2 and -1.5 gives -1.
    mpz_cdiv_q(whole.get_mpz_t(), coefficient_.get_mpz_t(),
               PowerOfTen(static_cast<unsigned long>(-exponent_)).get_mpz_t());
    return ExactDecimal(std::move(whole), 0);
}

ExactDecimal ExactDecimal::Abs() const {
    return ExactDecimal(abs(coefficient_), exponent_);
}

double ExactDecimal::ToDouble() const {
    if (Sign() == 0) {
        return 0.0;
    }
    const std::string text = coefficient_.get_str() + "e" + std::to_string(exponent_);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small alike, so the position of the point decides:
        // an overflow throws, while a value too close to zero becomes a zero that keeps its sign.
        const long pointPos = static_cast<long>(DigitCount(abs(coefficient_))) + exponent_;
        if (pointPos > 0) {
            throw OracleError(ora::kNumericOverflow);
        }
        return Sign() < 0 ? -0.0 : 0.0;
    }
    return value;
}

Decimal ExactDecimal::ToDecimal() const {
    // ToText writes an optional sign, digits and an exponent, which ParseDecimal accepts as long
    // as the exponent stays within its limit of 100000; the dereference relies on that. Parsing
    // also strips the trailing zeros a coefficient may carry.
    return *ParseDecimal(ToText(), '.');
}

std::string ExactDecimal::ToText() const {
    return coefficient_.get_str() + "e" + std::to_string(exponent_);
}

std::optional<std::int64_t> ExactDecimal::ToInteger() const {
    if (Sign() == 0) {
        return 0;
    }
    mpz_class whole;
    if (exponent_ >= 0) {
        // A nonzero coefficient times 10^19 exceeds 64 bits, so a larger exponent is refused
        // before its power is built.
        if (exponent_ > 18) {
            return std::nullopt;
        }
        whole = coefficient_ * PowerOfTen(static_cast<unsigned long>(exponent_));
    } else {
        // A nonzero coefficient with fewer digits than the scale cannot be a multiple of it.
        if (mpz_sizeinbase(coefficient_.get_mpz_t(), 10) < static_cast<std::size_t>(-exponent_)) {
            return std::nullopt;
        }
        const mpz_class scale = PowerOfTen(static_cast<unsigned long>(-exponent_));
        // Coefficients may end in zeros, so a negative exponent alone does not prove a fraction:
        // 1200e-2 is the integer 12, while 1250e-2 is 12.5 and is refused.
        if (!mpz_divisible_p(coefficient_.get_mpz_t(), scale.get_mpz_t())) {
            return std::nullopt;
        }
        whole = coefficient_ / scale;
    }
    if (!whole.fits_slong_p()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole.get_si());
}

}  // namespace oracle
