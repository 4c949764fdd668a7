// NVL, NVL2, NULLIF, COALESCE and DECODE. Oracle's empty string is NULL, so '' counts as NULL in
// all of them; DECODE matches a NULL expression with a NULL search value, which "=" never does.
#include <array>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

void Nvl(FunctionCall& call) {
    if (!call.IsNull(0)) {
        call.ReturnArg(0);
    } else if (!call.IsNull(1)) {
        call.ReturnArg(1);
    } else {
        call.ReturnNull();
    }
}

bool IsNumeric(const FunctionCall& call, int i) {
    return call.IsInteger(i) || call.IsReal(i);
}

// NVL2(x, a, b): a when x is not NULL, else b; b takes the type of a (a number when a is one).
void Nvl2(FunctionCall& call) {
    const int chosen = call.IsNull(0) ? 2 : 1;
    if (call.IsNull(chosen)) {
        call.ReturnNull();
    } else if (chosen == 2 && IsNumeric(call, 1) && call.IsText(2)) {
        call.ReturnNumber(call.Number(2));
    } else if (chosen == 2 && call.IsText(1) && !call.IsText(2)) {
        call.ReturnText(call.Text(2));
    } else {
        call.ReturnArg(chosen);
    }
}

// NULLIF(a, b): NULL when a equals b, else a. Numbers compare as numbers, anything else as
// text.
void NullIf(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    bool equal = false;
    if (!call.IsNull(1)) {
        equal = IsNumeric(call, 0) ? (call.Exact(0) - call.Exact(1)).Sign() == 0
                                   : call.Text(0) == call.Text(1);
    }
    if (equal) {
        call.ReturnNull();
    } else {
        call.ReturnArg(0);
    }
}

// COALESCE(a, b, ...): the first argument that is not NULL (Oracle wants at least two).
void Coalesce(FunctionCall& call) {
    if (call.ArgCount() < 2) {
        throw OracleError("ORA-00938: not enough arguments for function");
    }
    for (int i = 0; i < call.ArgCount(); ++i) {
        if (!call.IsNull(i)) {
            call.ReturnArg(i);
            return;
        }
    }
    call.ReturnNull();
}

// Oracle converts the expression and each search value to the type of the first search value:
// numbers compare as numbers (a text that is no number fails with ORA-01722), anything else as
// text. A NULL first search value leaves each comparison to the type of its own search value.
bool Matches(const FunctionCall& call, int search, bool numeric) {
    if (call.IsNull(0) || call.IsNull(search)) {
        return call.IsNull(0) && call.IsNull(search);
    }
    if (numeric || (call.IsNull(1) && IsNumeric(call, search))) {
        // Exactly: two keys past a double's 15 digits can differ in their last digit.
        return (call.Exact(0) - call.Exact(search)).Sign() == 0;
    }
    return call.Text(0) == call.Text(search);
}

// The result takes the type of the first result: a number becomes text when that is text, a text
// becomes a number when that is a number.
void ReturnResult(FunctionCall& call, int result) {
    if (call.IsNull(result)) {
        call.ReturnNull();
    } else if (call.IsText(2) && !call.IsText(result)) {
        call.ReturnText(call.Text(result));
    } else if (IsNumeric(call, 2) && call.IsText(result)) {
        call.ReturnNumber(call.Number(result));
    } else {
        call.ReturnArg(result);
    }
}

// DECODE(expr, search1, result1 [, search2, result2 ...] [, default]).
void Decode(FunctionCall& call) {
    if (call.ArgCount() < 3) {
        throw OracleError("ORA-00938: not enough arguments for function");
    }
    const bool numeric = IsNumeric(call, 1);
    int search = 1;
    for (; search + 1 < call.ArgCount(); search += 2) {
        if (Matches(call, search, numeric)) {
            ReturnResult(call, search + 1);
            return;
        }
    }
    if (search < call.ArgCount()) {
        ReturnResult(call, search);
    } else {
        call.ReturnNull();
    }
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_nvl", 2, 2, Invoke<Nvl>, true},
    FunctionSpec{"ora_nvl2", 3, 3, Invoke<Nvl2>},
    FunctionSpec{"ora_nullif", 2, 2, Invoke<NullIf>},
    FunctionSpec{"ora_coalesce", 1, -1, Invoke<Coalesce>, true},
    FunctionSpec{"ora_decode", 3, -1, Invoke<Decode>},
};

}  // namespace

std::span<const FunctionSpec> NullFunctions() {
    return kFunctions;
}

}  // namespace oracle
