// The program of ora_arith: read once per statement into postfix steps, then run on each row
// over exact decimals.
#include "oracle/runtime/functions/ArithmeticProgram.h"

#include <cctype>
#include <string>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/calendar/DateTime.h"

namespace oracle {

// Turns the text of an arithmetic expression into steps by recursive descent, then evaluates the
// steps with a stack of values. Expression, Term and Unary call one another by precedence and emit
// an operator only after its operands, so parentheses and priorities are settled before the first
// row. ProgramParser writes straight into the ArithmeticProgram that Parse hands it, and Evaluate
// only reads that program. Each stack value carries a date flag beside its number; Combine uses
// the flags to allow or refuse an operation and to mark its result.
class ProgramParser {
  public:
    ProgramParser(std::string_view text, ArithmeticProgram& program)
        : text_(text), program_(program) {}

    void Run() {
        Expression();
        SkipBlanks();
        // Text left over after a complete expression, as in '1 2' or '$)', makes the whole program
        // invalid.
        if (at_ != text_.size()) {
            Fail();
        }
    }

  private:
    using Op = ArithmeticProgram::Op;

    // The translator's expressions are at most a few hundred levels deep.
    static constexpr int kDeepest = 1000;

    // Emitting inside the loop makes the operators left-associative: '$ - $ - 2' becomes operand
    // 0, operand 1, subtract, 2, subtract.
    void Expression() {
        Term();
        for (char c; (c = Peek()) == '+' || c == '-';) {
            ++at_;
            Term();
            Emit(c == '+' ? Op::Add : Op::Subtract);
        }
    }

    void Term() {
        Unary();
        for (char c; (c = Peek()) == '*' || c == '/';) {
            ++at_;
            Unary();
            Emit(c == '*' ? Op::Multiply : Op::Divide);
        }
    }

    // Every nested parenthesis and every repeated minus passes through here, so counting depth in
    // this one method bounds the whole recursion.
    void Unary() {
        if (++depth_ > kDeepest) {
            Fail();
        }
        const char c = Peek();
        if (c == '-') {
            ++at_;
            Unary();
            Emit(Op::Negate);
        } else if (c == '$') {
            ++at_;
            // The first $ gets index 0, the next 1, in reading order; Evaluate relies on that
            // order to find the matching argument.
            Emit(Op::Operand, program_.operandCount_++);
        } else if (c == '(') {
            ++at_;
            Expression();
            if (Peek() != ')') {
                Fail();
            }
            ++at_;
        } else {
            Literal();
        }
        --depth_;
    }

    void Literal() {
        const std::size_t begin = at_;
        // A sign belongs to the literal only directly after an e or E: '1e-3' is read whole, while
        // '1-3' stops after the 1 and leaves the minus to Expression.
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.' ||
                ((text_[at_] == '+' || text_[at_] == '-') && at_ > begin &&
                 (text_[at_ - 1] == 'e' || text_[at_ - 1] == 'E')))) {
            ++at_;
        }
        const std::string_view literal = text_.substr(begin, at_ - begin);
        const auto value = ParseDecimal(literal, '.');
        if (!value || literal.find_first_of(" +-") == 0) {
            Fail();
        }
        // A point or exponent marks the whole program as real, so '1.0' and '1e3' do and '24' does
        // not. Once set, the flag stays set for later literals.
        program_.realLiteral_ =
            program_.realLiteral_ || literal.find_first_not_of("0123456789") != std::string::npos;
        program_.literals_.push_back(ExactDecimal::FromDecimal(*value));
        Emit(Op::Literal, program_.literals_.size() - 1);
    }

    // The '\0' returned at the end of the text matches no operator, which is what ends the loops
    // in Expression and Term.
    char Peek() {
        SkipBlanks();
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    void SkipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
    }

    void Emit(Op op, std::size_t index = 0) { program_.steps_.push_back({op, index}); }

    [[noreturn]] void Fail() const {
        throw OracleError("invalid arithmetic program '" + std::string(text_) + "'");
    }

    std::string_view text_;
    ArithmeticProgram& program_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

ArithmeticProgram ArithmeticProgram::Parse(std::string_view text) {
    ArithmeticProgram program;
    ProgramParser(text, program).Run();
    return program;
}

ArithmeticProgram ArithmeticProgram::ParseExact(std::string_view text) {
    ArithmeticProgram program = Parse(text);
    program.result_ = Result::ExactNumber;
    return program;
}

namespace {

// A DATE is held as its day count with the flag set; without the flag it could not be told from a
// plain number.
struct Value {
    ExactDecimal number;
    bool date = false;
};

const char* const kDateOperand = "ORA-00932: inconsistent datatypes: expected NUMBER got DATE";

// Only the difference of two such counts is used, so the day that DaysFromCivil counts from
// cancels out.
std::int64_t SecondsOf(const ExactDecimal& dayCount) {
    const DateTimeParts p = SplitDayCount(dayCount.ToDouble());
    return DaysFromCivil(p.year, p.month, p.day) * 86400 + p.hour * 3600 + p.minute * 60 + p.second;
}

Value Combine(char op, const Value& a, const Value& b) {
    switch (op) {
        case '+':
            if (a.date && b.date) {
                throw OracleError("ORA-00975: date + date not allowed");
            }
            return {a.number + b.number, a.date || b.date};
        case '-':
            // Number minus DATE is refused here, while DATE minus number passes on to the last
            // return and stays a DATE.
            if (b.date && !a.date) {
                throw OracleError(kDateOperand);
            }
            if (a.date && b.date) {
                // Days between two DATEs from their whole seconds: 10 hours is 10/24 exactly, not
                // the difference of two day counts' last digits.
                const ExactDecimal seconds =
                    ExactDecimal::FromInteger(SecondsOf(a.number) - SecondsOf(b.number));
                return {ExactDecimal::Quotient(seconds, ExactDecimal::FromInteger(86400))};
            }
            return {a.number - b.number, a.date};
        default:
            if (a.date || b.date) {
                throw OracleError(kDateOperand);
            }
            return {op == '*' ? a.number * b.number : ExactDecimal::Quotient(a.number, b.number)};
    }
}

}  // namespace

void ArithmeticProgram::Evaluate(FunctionCall& call) const {
    // Argument 0 is the program text itself, hence one more argument than there are operands.
    if (static_cast<std::size_t>(call.ArgCount()) != operandCount_ + 1) {
        throw OracleError("ora_arith: the program takes " + std::to_string(operandCount_) +
                          " operands");
    }
    // All operands are tested before the first step runs, so a NULL gives NULL even where the
    // other operands would raise an error.
    for (int i = 1; i < call.ArgCount(); ++i) {
        if (call.IsNull(i)) {
            call.ReturnNull();
            return;
        }
    }
    bool real = realLiteral_;
    std::vector<Value> stack;
    stack.reserve(steps_.size());
    for (const Step& step : steps_) {
        switch (step.op) {
            case Op::Operand: {
                const int i = static_cast<int>(step.index) + 1;
                real = real || call.IsReal(i);
                stack.push_back({call.Exact(i), call.IsDate(i)});
                break;
            }
            case Op::Literal:
                stack.push_back({literals_[step.index]});
                break;
            case Op::Negate:
                if (stack.back().date) {
                    throw OracleError(kDateOperand);
                }
                stack.back().number = -stack.back().number;
                break;
            default: {
                // The right operand was pushed last and comes off first; the left one then lies on
                // top and is overwritten by the result. For '$ - 2' the 2 is popped and the
                // operand's slot receives the difference.
                Value right = std::move(stack.back());
                stack.pop_back();
                const char op = step.op == Op::Add        ? '+'
                                : step.op == Op::Subtract ? '-'
                                : step.op == Op::Multiply ? '*'
                                                          : '/';
                stack.back() = Combine(op, stack.back(), right);
                break;
            }
        }
    }
    const Value& result = stack.back();
    // The date test comes first, so a DATE result is returned as a DATE even from a program made
    // by ParseExact.
    if (result.date) {
        call.ReturnDate(RoundToSecond(result.number.ToDouble()));
    } else if (result_ == Result::ExactNumber) {
        call.ReturnExactNumber(result.number.AsNumber());
    } else {
        call.ReturnExact(result.number.AsNumber(), real);
    }
}

}  // namespace oracle
