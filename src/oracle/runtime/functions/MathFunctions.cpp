// POWER, SQRT, EXP, LN, LOG and REMAINDER. POWER with a whole exponent and REMAINDER are exact
// decimal; the others go through a double (15 significant digits reach the text, as for every
// REAL here), where Oracle keeps 38.
#include <array>
#include <cmath>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

constexpr const char* kArgumentOutOfRange = "ORA-01428: argument '%' is out of range";

[[noreturn]] void OutOfRange(const FunctionCall& call, int i) {
    std::string message = kArgumentOutOfRange;
    message.replace(message.find('%'), 1, call.Text(i));
    throw OracleError(message);
}

ExactDecimal WholePower(ExactDecimal base, long long exponent) {
    ExactDecimal result = ExactDecimal::FromInteger(1);
    for (long long e = exponent < 0 ? -exponent : exponent; e > 0; e >>= 1) {
        if (e & 1) {
            result = result * base;
        }
        if (e > 1) {
            base = base * base;
        }
    }
    return exponent < 0 ? ExactDecimal::Quotient(ExactDecimal::FromInteger(1), result) : result;
}

// A double result as Oracle's NUMBER would give it: whole values come back as integers.
void ReturnComputed(FunctionCall& call, double value) {
    if (!std::isfinite(value)) {
        throw OracleError(ora::kNumericOverflow);
    }
    call.ReturnExact(ExactDecimal::FromDouble(value), false);
}

// POWER(m, n): m^n; exact when n is whole and the result stays within NUMBER's range, which is
// checked on the magnitude before the digits are worked out. m < 0 needs a whole n (ORA-01428).
void Power(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const ExactDecimal base = call.Exact(0);
    const double exponent = call.Double(1);
    if (std::trunc(exponent) == exponent && std::fabs(exponent) < 1e9) {
        const auto whole = static_cast<long long>(exponent);
        if (base.Sign() == 0) {
            if (whole < 0) {
                throw OracleError(ora::kDivisorIsZero);
            }
            call.ReturnInteger(whole == 0 ? 1 : 0);
            return;
        }
        const double magnitude = static_cast<double>(whole) * std::log10(std::fabs(call.Double(0)));
        if (magnitude >= 126) {
            throw OracleError(ora::kNumericOverflow);
        }
        if (magnitude < -131) {
            call.ReturnInteger(0);  // below NUMBER's smallest magnitude
            return;
        }
        call.ReturnExact(WholePower(base, whole), false);
        return;
    }
    if (base.Sign() < 0) {
        OutOfRange(call, 0);
    }
    ReturnComputed(call, std::pow(call.Double(0), exponent));
}

void SquareRoot(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    const double n = call.Double(0);
    if (n < 0) {
        OutOfRange(call, 0);
    }
    ReturnComputed(call, std::sqrt(n));
}

void Exponential(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    ReturnComputed(call, std::exp(call.Double(0)));
}

void NaturalLogarithm(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    const double n = call.Double(0);
    if (n <= 0) {
        OutOfRange(call, 0);
    }
    ReturnComputed(call, std::log(n));
}

// LOG(m, n): the logarithm of n in base m (m > 0, m != 1, n > 0).
void Logarithm(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const double base = call.Double(0);
    const double n = call.Double(1);
    if (base <= 0 || base == 1) {
        OutOfRange(call, 0);
    }
    if (n <= 0) {
        OutOfRange(call, 1);
    }
    const double result = std::log(n) / std::log(base);
    // A whole logarithm is exact in Oracle (LOG(2, 8) is 3); the double quotient may miss it by
    // an ulp, so a near-whole result is checked exactly.
    const double whole = std::round(result);
    if (std::fabs(result - whole) < 1e-9 && std::fabs(whole) < 400 &&
        (WholePower(call.Exact(0), static_cast<long long>(whole)) - call.Exact(1)).Sign() == 0) {
        call.ReturnInteger(static_cast<std::int64_t>(whole));
        return;
    }
    ReturnComputed(call, result);
}

// REMAINDER(m, n): m - n * N, N the integer nearest m / n, the even one when m / n lies halfway.
void Remainder(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const ExactDecimal m = call.Exact(0);
    const ExactDecimal n = call.Exact(1);
    const ExactDecimal half =
        ExactDecimal::Quotient(ExactDecimal::FromInteger(1), ExactDecimal::FromInteger(2));
    const ExactDecimal shifted = ExactDecimal::Quotient(m, n) + half;
    ExactDecimal nearest = shifted.Floor();
    const bool halfway = (shifted - nearest).Sign() == 0;
    if (halfway && ExactDecimal::Remainder(nearest, ExactDecimal::FromInteger(2)).Sign() != 0) {
        nearest = nearest - ExactDecimal::FromInteger(1);
    }
    call.ReturnExact(m - n * nearest, call.IsReal(0) || call.IsReal(1));
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_power", 2, 2, Invoke<Power>},
    FunctionSpec{"ora_sqrt", 1, 1, Invoke<SquareRoot>},
    FunctionSpec{"ora_exp", 1, 1, Invoke<Exponential>},
    FunctionSpec{"ora_ln", 1, 1, Invoke<NaturalLogarithm>},
    FunctionSpec{"ora_log", 2, 2, Invoke<Logarithm>},
    FunctionSpec{"ora_remainder", 2, 2, Invoke<Remainder>},
};

}  // namespace

std::span<const FunctionSpec> MathFunctions() {
    return kFunctions;
}

}  // namespace oracle
