// Exact decimal numbers for Oracle NUMBER arithmetic: an arbitrary-precision integer (GMP)
// scaled by a power of ten. Sums, differences and products are exact; a quotient keeps 40
// significant digits, as Oracle's division does. A double enters by its shortest round-trip
// text (8.142 is 8.142, not 8.1419999999999994600...), so results are those of the decimals
// the user sees.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

#include "oracle/runtime/decimal/Decimal.h"

namespace oracle {

class ExactDecimal {
  public:
    ExactDecimal() = default;  // zero

    static ExactDecimal FromInteger(std::int64_t value);
    // `value` must be finite.
    static ExactDecimal FromDouble(double value);
    // Throws OracleError (ORA-01426) beyond Oracle's NUMBER range; values below it are zero.
    static ExactDecimal FromDecimal(const Decimal& value);

    friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
    friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b);
    friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);
    ExactDecimal operator-() const;
    // a / b to 40 significant digits, the last one rounded half away from zero; throws
    // OracleError (ORA-01476) when b is zero.
    static ExactDecimal Quotient(const ExactDecimal& a, const ExactDecimal& b);
    // Oracle's MOD: a - b * TRUNC(a / b), with the sign of a; a itself when b is zero.
    static ExactDecimal Remainder(const ExactDecimal& a, const ExactDecimal& b);

    ExactDecimal Floor() const;
    ExactDecimal Ceiling() const;
    ExactDecimal Abs() const;
    int Sign() const { return sgn(coefficient_); }

    // The value as Oracle's NUMBER stores it: 20 base-100 digits (40 decimal digits, 39 when the
    // leading base-100 digit has one), rounded half away from zero; zero below 1E-130; throws
    // OracleError (ORA-01426) from 1E126 on.
    ExactDecimal AsNumber() const;
    // The nearest double; throws OracleError (ORA-01426) when it overflows.
    double ToDouble() const;
    Decimal ToDecimal() const;
    // Text that ParseDecimal reads back to the same value with '.' ("-12345e-2").
    std::string ToText() const;
    // The value when it is a whole number that fits in 64 bits.
    std::optional<std::int64_t> ToInteger() const;

  private:
    ExactDecimal(mpz_class coefficient, long exponent)
        : coefficient_(std::move(coefficient)), exponent_(exponent) {}
    // Both coefficients scaled to the smaller exponent, which the result takes.
    static long Align(const ExactDecimal& a, const ExactDecimal& b, mpz_class& ca, mpz_class& cb);

    mpz_class coefficient_;  // value = coefficient_ * 10^exponent_
    long exponent_ = 0;
};

}  // namespace oracle
