// The ora_* functions of each family, as RegisterFunctions installs them.
#pragma once

#include <span>

#include "oracle/runtime/functions/FunctionCall.h"

namespace oracle {

std::span<const FunctionSpec> StringFunctions();      // ||, SUBSTR, INSTR, LENGTH, case, ...
std::span<const FunctionSpec> PadTrimFunctions();     // LPAD, RPAD, TRIM, LTRIM, RTRIM
std::span<const FunctionSpec> ConversionFunctions();  // TO_CHAR, TO_NUMBER, TO_DATE
std::span<const FunctionSpec> ArithmeticFunctions();  // + - * /, TRUNC, ROUND, MOD..., SYSDATE
std::span<const FunctionSpec> NullFunctions();        // NVL, NVL2, NULLIF, COALESCE, DECODE
std::span<const FunctionSpec> DateFunctions();        // ADD_MONTHS, LAST_DAY, NEXT_DAY, ...
std::span<const FunctionSpec> MathFunctions();        // POWER, SQRT, EXP, LN, LOG, REMAINDER
std::span<const FunctionSpec> ComparisonFunctions();  // GREATEST, LEAST
std::span<const FunctionSpec> CastFunctions();        // CAST(x AS type)
std::span<const FunctionSpec> RegexpFunctions();      // REGEXP_LIKE, REGEXP_SUBSTR, ...
std::span<const FunctionSpec> ErrorFunctions();       // errors placed by the translator
std::span<const FunctionSpec> AnalyticFunctions();    // RATIO_TO_REPORT's division

// An aggregate: `step` runs on each row of a group, `final` once for the group (also for a group
// without rows, and when SQLite abandons the statement). One that also runs over analytic
// windows has `value`, the result so far, and `inverse`, which takes a row back out.
struct AggregateSpec {
    const char* name;
    int argCount;  // -1: any number, checked by the step
    SqliteFunction step;
    void (*final)(sqlite3_context*);
    void (*value)(sqlite3_context*) = nullptr;
    SqliteFunction inverse = nullptr;
};

std::span<const AggregateSpec> AggregateFunctions();  // SUM, AVG
std::span<const AggregateSpec> ListAggFunctions();    // LISTAGG ... WITHIN GROUP

}  // namespace oracle
