// ora_arith(program, operands...): one Oracle arithmetic expression evaluated exactly in decimal
// and rounded once, to the nearest double, at the end. The translator writes every + - * / and
// unary minus of NUMBERs as such a call: the program is the expression with its number literals
// in place and $ for each operand that comes as an argument, in order ('$ * 1000', '$ + 1 / 24
// * 8'). One call per expression keeps SQLite's parser flat however long the expression is, and
// keeps Oracle's 40-digit precision inside it, so (1/24)*24 is 1.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "oracle/runtime/decimal/ExactDecimal.h"
#include "oracle/runtime/functions/FunctionCall.h"

namespace oracle {

class ArithmeticProgram {
  public:
    // Throws OracleError for text that is no program of this grammar:
    //   expr := term (('+' | '-') term)*    term := unary (('*' | '/') unary)*
    //   unary := '-' unary | number | '$' | '(' expr ')'
    static ArithmeticProgram Parse(std::string_view text);
    // The same program for a consumer that formats the number (TO_CHAR): its number result
    // comes back as every digit Oracle's NUMBER keeps, not rounded to a double.
    static ArithmeticProgram ParseExact(std::string_view text);

    // Evaluates the program on the call's arguments 1..n. NULL when any operand is NULL. DATE
    // operands follow Oracle: date +/- number is a DATE (to the second), date - date a number of
    // days; other uses of a DATE fail as Oracle fails. A whole-number result of operands that
    // are all integers (no REAL, no decimal literal) comes back as an INTEGER, else as a REAL.
    // Results beyond Oracle's NUMBER range raise ORA-01426; those below it are zero.
    void Evaluate(FunctionCall& call) const;

  private:
    enum class Op { Operand, Literal, Add, Subtract, Multiply, Divide, Negate };
    struct Step {
        Op op;
        std::size_t index;  // argument or literal number
    };

    std::vector<Step> steps_;  // in postfix order
    std::vector<ExactDecimal> literals_;
    std::size_t operandCount_ = 0;
    bool realLiteral_ = false;
    enum class Result { Native, ExactNumber } result_ = Result::Native;

    friend class ProgramParser;
};

}  // namespace oracle
