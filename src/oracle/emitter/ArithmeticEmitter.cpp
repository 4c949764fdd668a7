// Oracle arithmetic and concatenation in SQLite text. SQLite computes + - * / in binary doubles
// (8.142*1000 is 8141.999999999999 there), so every arithmetic expression on NUMBERs becomes one
// ora_arith call that computes it in exact decimal: the expression's program with its literals
// in place and $ for each other operand, 'x * 1000' -> ora_arith('$ * 1000', x). Arithmetic on
// integers alone (ROWNUM + 1, 2 * 3) and a sign on a literal stay SQLite's, which is exact for
// them. A || chain is one ora_concat call. SQLite's parser overflows on calls nested about 35
// deep and takes at most 127 arguments per call, so neither grows with the expression: a call
// holds up to 100 arguments and only past that nests.
#include <algorithm>
#include <optional>
#include <vector>

#include "oracle/emitter/DatePieces.h"
#include "oracle/emitter/ExprWriter.h"
#include "oracle/emitter/IntegerLiterals.h"
#include "oracle/emitter/SqliteNames.h"
#include "text/SqlQuoting.h"

namespace oracle::emitter {

using ast::Expr;
using ast::ExprKind;

namespace {

constexpr std::size_t kMaxArguments = 100;

enum ProgramPrecedence { kSum = 1, kProduct, kSign, kAtom };

}  // namespace

struct ExprWriter::Program {
    std::string text;
    std::vector<std::string> operands;  // SQLite text of each $, in order
    int precedence = kAtom;

    std::string Call(const char* function = "ora_arith") const {
        std::string out = function + ("(" + text::QuoteLiteral(text));
        for (const auto& operand : operands) {
            out += ", " + operand;
        }
        return out + ")";
    }
    // The program becomes a single operand: its own call.
    void Collapse() { *this = Program{"$", {Call()}, kAtom}; }
};

bool ExprWriter::IsArithmetic(const Expr& e) {
    const bool sign = e.kind == ExprKind::Unary && (e.text == "-" || e.text == "+");
    const bool binary = e.kind == ExprKind::Binary &&
                        (e.text == "+" || e.text == "-" || e.text == "*" || e.text == "/");
    return sign || binary;
}

bool ExprWriter::IsNative(const Expr& e) {
    if (e.kind == ExprKind::Unary && e.args[0]->kind == ExprKind::Number) {
        return true;  // negating a literal's double is exact
    }
    // SQLite's integer arithmetic is exact while every value stays within 64 bits (18 digits
    // always do); past them it goes on in doubles.
    const auto digits = IntegerDigits(e);
    return digits && *digits <= 18;
}

std::string ExprWriter::ArithmeticCall(const Expr& e, const char* function) {
    Program program;
    AddToProgram(e, program);
    return program.Call(function);
}

int ExprWriter::AddToProgram(const Expr& e, Program& program) {
    if (e.kind == ExprKind::Number) {
        program.text += e.text;
        return kAtom;
    }
    if (!IsArithmetic(e)) {
        program.text += "$";
        program.operands.push_back(Write(e));
        return kAtom;
    }
    if (e.kind == ExprKind::Unary) {
        if (e.text == "+") {
            return AddToProgram(*e.args[0], program);
        }
        Program operand;
        operand.precedence = AddToProgram(*e.args[0], operand);
        program.text += operand.precedence < kSign ? "-(" + operand.text + ")" : "-" + operand.text;
        program.operands.insert(program.operands.end(), operand.operands.begin(),
                                operand.operands.end());
        return kSign;
    }
    const int precedence = e.text == "+" || e.text == "-" ? kSum : kProduct;
    Program left;
    Program right;
    left.precedence = AddToProgram(*e.args[0], left);
    right.precedence = AddToProgram(*e.args[1], right);
    while (left.operands.size() + right.operands.size() > kMaxArguments) {
        (left.operands.size() >= right.operands.size() ? left : right).Collapse();
    }
    // Left-associative: an operand on the right of the same level keeps its parentheses.
    program.text += left.precedence < precedence ? "(" + left.text + ")" : left.text;
    program.text += " " + e.text + " ";
    program.text += right.precedence <= precedence ? "(" + right.text + ")" : right.text;
    for (const Program* side : {&left, &right}) {
        program.operands.insert(program.operands.end(), side->operands.begin(),
                                side->operands.end());
    }
    return precedence;
}

std::string ExprWriter::DatePieceCall(const DatePiece& piece) {
    return "ora_to_char(" + Write(*piece.date) + ", " + text::QuoteLiteral(piece.format) + ")";
}

std::string ExprWriter::Concatenation(const Expr& e) {
    // Neighbouring pieces of one date's text become one TO_CHAR call.
    std::vector<std::string> operands;
    std::vector<DatePiece> pieces;  // the pieces joined so far, one at most
    const auto flush = [&] {
        if (!pieces.empty()) {
            operands.push_back(DatePieceCall(pieces.back()));
            pieces.clear();
        }
    };
    for (const auto& arg : e.args) {
        const auto piece = AsDatePiece(*arg);
        if (!piece) {
            flush();
            operands.push_back(Argument(*arg, false));
            continue;
        }
        const auto joined = pieces.empty() ? std::nullopt : Joined(pieces.back(), *piece);
        if (!joined) {
            flush();
        }
        pieces.assign(1, joined ? *joined : *piece);
    }
    flush();
    if (operands.size() == 1 && e.args.size() > 1) {
        return operands.front();  // one date's pieces, all joined: the call is the text
    }
    std::string out;
    std::size_t next = 0;
    while (next < operands.size()) {
        std::string call = "ora_concat(";
        std::size_t room = kMaxArguments;
        if (!out.empty()) {
            call += out;
            --room;
        }
        for (const std::size_t end = std::min(operands.size(), next + room); next < end; ++next) {
            call += (call.back() == '(' ? "" : ", ") + operands[next];
        }
        out = call + ")";
    }
    return out;
}

}  // namespace oracle::emitter
