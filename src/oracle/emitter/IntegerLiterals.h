// Integer literals as SQLite reads them, and how many digits an integer expression can reach:
// the emitter keeps integer arithmetic native only where no value can leave 64 bits.
#pragma once

#include <optional>

#include "oracle/ast/Expr.h"

namespace oracle::emitter {

// The value of a literal of at most 18 digits, which SQLite reads as a 64-bit integer.
std::optional<long long> IntegerLiteral(const ast::Expr& e);

// The most decimal digits the value of `e` can have when it is an integer whenever it is a
// number at all (integer literals, ROWNUM, COUNT, LENGTH, INSTR, and + - * of those); nothing
// for anything else.
std::optional<int> IntegerDigits(const ast::Expr& e);

}  // namespace oracle::emitter
