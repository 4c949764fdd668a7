// The ora_* functions of each family, as RegisterFunctions installs them.
#pragma once

#include <span>

#include "oracle/functions/FunctionCall.h"

namespace oracle {

std::span<const FunctionSpec> StringFunctions();      // ||, SUBSTR, INSTR, LENGTH, case, ...
std::span<const FunctionSpec> PadTrimFunctions();     // LPAD, RPAD, TRIM, LTRIM, RTRIM
std::span<const FunctionSpec> ConversionFunctions();  // TO_CHAR, TO_NUMBER, TO_DATE
std::span<const FunctionSpec> ArithmeticFunctions();  // TRUNC, ROUND, /, SYSDATE
std::span<const FunctionSpec> NullFunctions();        // NVL, DECODE

}  // namespace oracle
