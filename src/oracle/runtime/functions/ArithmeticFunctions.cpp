// Arithmetic (ora_arith, ora_arith_exact), TRUNC and ROUND of numbers and dates, MOD, FLOOR, CEIL,
// ABS, SIGN, SYSDATE. A second argument that is text (TRUNC(d, 'MM')) or a first argument marked as
// a DATE selects the date forms of TRUNC and ROUND; otherwise the number forms apply, half away
// from zero on the exact decimal. The number functions keep a REAL a REAL, as TRUNC does.
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/calendar/DateCalendar.h"
#include "oracle/runtime/calendar/LocalClock.h"
#include "oracle/runtime/functions/ArithmeticProgram.h"
#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

template <bool Round>
void TruncOrRound(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const bool secondIsUnit = call.ArgCount() == 2 && call.IsText(1) &&
                              !ParseDecimal(call.RawText(1), call.Nls().decimal);
    if (call.IsDate(0) || secondIsUnit) {
        const DateUnit unit = call.ArgCount() == 2 ? DateUnitOf(call.RawText(1)) : DateUnit::Day;
        call.ReturnDate(TruncatedDate(call.DayCount(0), unit, Round, call.Nls().dateLocale));
        return;
    }
    const auto places = static_cast<int>(call.ArgCount() == 2 ? call.WholeNumber(1) : 0);
    const Decimal value = call.Number(0);
    const Decimal result = Round ? value.Rounded(places) : value.Truncated(places);
    // A REAL stays a REAL, so that a day count without its DATE mark keeps its type.
    if (call.IsReal(0)) {
        call.ReturnDouble(result.ToDouble());
    } else {
        call.ReturnNumber(result);
    }
}

// ora_arith, and ora_arith_exact for TO_CHAR, which takes every digit of the result.
template <ArithmeticProgram (*Parse)(std::string_view)>
void Arithmetic(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    call.Compiled(0, Parse)->Evaluate(call);
}

// MOD(m, n): m - n * TRUNC(m / n), so the sign of m; m when n is 0.
void Modulo(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    call.ReturnExact(ExactDecimal::Remainder(call.Exact(0), call.Exact(1)),
                     call.IsReal(0) || call.IsReal(1));
}

template <ExactDecimal (ExactDecimal::*Apply)() const>
void OfOneNumber(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    call.ReturnExact((call.Exact(0).*Apply)(), call.IsReal(0));
}

void Sign(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    call.ReturnInteger(call.Exact(0).Sign());
}

void Sysdate(FunctionCall& call) {
    call.ReturnDate(JoinDayCount(CurrentLocalTime()));
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_trunc", 1, 2, Invoke<TruncOrRound<false>>},
    FunctionSpec{"ora_round", 1, 2, Invoke<TruncOrRound<true>>},
    FunctionSpec{"ora_arith", 1, -1, Invoke<Arithmetic<ArithmeticProgram::Parse>>},
    FunctionSpec{"ora_arith_exact", 1, -1, Invoke<Arithmetic<ArithmeticProgram::ParseExact>>},
    FunctionSpec{"ora_mod", 2, 2, Invoke<Modulo>},
    FunctionSpec{"ora_floor", 1, 1, Invoke<OfOneNumber<&ExactDecimal::Floor>>},
    FunctionSpec{"ora_ceil", 1, 1, Invoke<OfOneNumber<&ExactDecimal::Ceiling>>},
    FunctionSpec{"ora_abs", 1, 1, Invoke<OfOneNumber<&ExactDecimal::Abs>>},
    FunctionSpec{"ora_sign", 1, 1, Invoke<Sign>},
    FunctionSpec{"ora_sysdate", 0, 0, Invoke<Sysdate>},
};

}  // namespace

std::span<const FunctionSpec> ArithmeticFunctions() {
    return kFunctions;
}

}  // namespace oracle
