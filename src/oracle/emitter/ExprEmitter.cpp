// Expressions in SQLite syntax. Oracle's || and its arithmetic become ora_concat and ora_arith
// calls (ArithmeticEmitter.cpp), which carry Oracle's NULL rules and decimal results; built-ins
// are already mapped to ora_* by the passes. Parentheses follow SQLite's precedence, which
// differs from Oracle's (|| binds tighter there).
#include <algorithm>
#include <optional>
#include <string>

#include "oracle/base/RoutineName.h"
#include "oracle/emitter/DatePieces.h"
#include "oracle/emitter/Emitter.h"
#include "oracle/emitter/ExprWriter.h"
#include "oracle/emitter/IntegerLiterals.h"
#include "oracle/emitter/SqliteNames.h"
#include "oracle/runtime/functions/BlankPadded.h"
#include "oracle/runtime/functions/PaddedText.h"
#include "text/SqlQuoting.h"

namespace oracle::emitter {

using ast::Expr;
using ast::ExprKind;

namespace {

enum Precedence { kOr = 1, kAnd, kNot, kCompare, kAdd, kMultiply, kUnary, kPrimary };

Precedence BinaryPrecedence(const std::string& op) {
    if (op == "OR") {
        return kOr;
    }
    if (op == "AND") {
        return kAnd;
    }
    if (op == "+" || op == "-") {
        return kAdd;
    }
    if (op == "*") {
        return kMultiply;
    }
    return kCompare;
}

bool TypeSensitive(const std::string& function) {
    for (const char* f :
         {"ora_decode", "ora_greatest", "ora_least", "ora_nullif", "ora_nvl2", "ora_coalesce"}) {
        if (function == f) {
            return true;
        }
    }
    return false;
}

// The text the function reads from a literal argument without any session setting: a text
// literal's, or an integer's digits (no decimal character).
std::optional<std::string> SessionFreeText(const Expr& e) {
    if (e.kind == ExprKind::String) {
        return e.text;
    }
    if (const auto value = IntegerLiteral(e)) {
        return std::to_string(*value);
    }
    return std::nullopt;
}

// LPAD and RPAD on literals, which the box queries use for fixed blanks and zeros, written as
// their result: the function's own code computes it here, once, instead of on every row.
std::optional<std::string> FoldedPad(const Expr& e) {
    const bool left = e.text == "ora_lpad";
    if ((!left && e.text != "ora_rpad") || e.distinct || e.args.size() < 2 || e.args.size() > 3) {
        return std::nullopt;
    }
    const auto text = SessionFreeText(*e.args[0]);
    const auto width = IntegerLiteral(*e.args[1]);
    const auto pad = e.args.size() == 3 ? SessionFreeText(*e.args[2]) : std::string(" ");
    if (!text || !width || !pad) {
        return std::nullopt;
    }
    const std::string result = PaddedText(*text, *width, *pad, left);
    return result.empty() ? "NULL" : text::QuoteLiteral(result);
}

}  // namespace

struct ExprWriter::Text {
    std::string sql;
    int precedence;
};

std::string ExprWriter::Write(const Expr& e) {
    return Emit(e).sql;
}

std::string ExprWriter::Operand(const Expr& e, int atLeast) {
    Text t = Emit(e);
    return t.precedence >= atLeast ? t.sql : "(" + t.sql + ")";
}

std::string ExprWriter::List(const std::vector<ast::ExprPtr>& args, std::size_t from) {
    std::string out;
    for (std::size_t k = from; k < args.size(); ++k) {
        out += (k > from ? ", " : "") + Write(*args[k]);
    }
    return out;
}

std::string ExprWriter::OrderBy(const std::vector<ast::OrderItem>& items) {
    std::string out;
    for (const auto& o : items) {
        out += (out.empty() ? "" : ", ") + Write(*o.expr) + (o.descending ? " DESC" : " ASC");
        const bool nullsFirst = o.nulls == ast::OrderItem::Nulls::Default
                                    ? o.descending
                                    : o.nulls == ast::OrderItem::Nulls::First;
        out += nullsFirst ? " NULLS FIRST" : " NULLS LAST";
    }
    return out;
}

std::string ExprWriter::Argument(const Expr& e, bool keepNumber) {
    // An integer literal beyond 64 bits would reach SQLite as a double and lose digits; as text
    // it keeps them, and the functions read text as a number where they need one.
    if (!keepNumber && e.kind == ExprKind::Number &&
        e.text.find_first_not_of("0123456789") == std::string::npos) {
        const std::string digits =
            e.text.substr(std::min(e.text.find_first_not_of('0'), e.text.size() - 1));
        if (digits.size() > 18) {
            return text::QuoteLiteral(digits);
        }
    }
    return Write(e);
}

std::string ExprWriter::Subquery(const ast::Query& q) {
    return "(" + queryWriter_(q, indent_ + "  ") + ")";
}

ExprWriter::Text ExprWriter::Emit(const Expr& e) {
    if (!e.blankPadded) {
        return EmitValue(e);
    }
    // The comparison this operand is the left side of takes its collation.
    const Text value = EmitValue(e);
    return {(value.precedence >= kPrimary ? value.sql : "(" + value.sql + ")") + " COLLATE " +
                kBlankPaddedCollation,
            kPrimary};
}

ExprWriter::Text ExprWriter::EmitValue(const Expr& e) {
    const std::string negation = e.negated ? " NOT" : "";
    switch (e.kind) {
        case ExprKind::Column: {
            if (e.outerJoin) {
                throw DialectError("unsupported: (+) outside a WHERE condition", e.pos);
            }
            std::string out;
            for (const auto& n : e.names) {
                out += (out.empty() ? "" : ".") + Identifier(n);
            }
            return {out, kPrimary};
        }
        case ExprKind::RowId:
            return {Identifier(e.names.front()) + ".rowid", kPrimary};
        case ExprKind::String:
            return {text::QuoteLiteral(e.text), kPrimary};
        case ExprKind::Number:
            return {e.text, kPrimary};
        case ExprKind::Null:
            return {"NULL", kPrimary};
        case ExprKind::Bind:
            return {"?" + std::to_string(e.bindIndex), kPrimary};
        case ExprKind::Star:
            return {e.names.empty() ? "*" : Identifier(e.names.back()) + ".*", kPrimary};
        case ExprKind::Sysdate:
            return {"ora_sysdate()", kPrimary};
        case ExprKind::RowNumber:
            return {"row_number() " + (e.window ? Over(*e.window) : std::string("OVER ()")),
                    kPrimary};
        case ExprKind::BuiltinCall: {
            if (e.window) {
                return {AnalyticCall(e), kPrimary};
            }
            if (auto folded = FoldedPad(e)) {
                return {*std::move(folded), kPrimary};
            }
            if (e.text == "ora_substr") {
                if (auto piece = AsDatePiece(e)) {
                    return {DatePieceCall(*piece), kPrimary};
                }
            }
            // Functions that compare or choose by the type of their arguments (DECODE, GREATEST,
            // ...) keep their literals numbers.
            const bool keepNumbers = e.text.rfind("ora_", 0) != 0 || TypeSensitive(e.text);
            std::string out = e.text + (e.distinct ? "(DISTINCT " : "(");
            for (std::size_t k = 0; k < e.args.size(); ++k) {
                // TO_CHAR shows every digit of the NUMBER an expression gives, not a double's.
                const bool exact = k == 0 && e.text == "ora_to_char" && IsArithmetic(*e.args[k]);
                out += (k ? ", " : "") + (exact ? ArithmeticCall(*e.args[k], "ora_arith_exact")
                                                : Argument(*e.args[k], keepNumbers));
            }
            return {out + ")", kPrimary};
        }
        case ExprKind::RoutineCall:
            return {RoutineName(e.text) + "(" + List(e.args, 0) + ")", kPrimary};
        case ExprKind::Unary:
            if (e.text == "NOT") {
                return {"NOT " + Operand(*e.args[0], kNot), kNot};
            }
            if (!IsNative(e)) {
                return {ArithmeticCall(e), kPrimary};
            }
            return {e.text + Operand(*e.args[0], kPrimary), kUnary};
        case ExprKind::Binary: {
            if (e.text == "||") {
                return {Concatenation(e), kPrimary};
            }
            if (IsArithmetic(e) && !IsNative(e)) {
                return {ArithmeticCall(e), kPrimary};
            }
            const Precedence p = BinaryPrecedence(e.text);
            // Left-associative: an operand on the right of the same level keeps its parentheses.
            const int left = p == kCompare ? kAdd : p;
            const int right = p == kCompare ? kAdd : p + 1;
            const bool associative = e.text == "AND" || e.text == "OR";
            return {Operand(*e.args[0], left) + " " + e.text + " " +
                        Operand(*e.args[1], associative ? p : right),
                    p};
        }
        case ExprKind::IsNull:
            return {Operand(*e.args[0], kAdd) + " IS" + negation + " NULL", kCompare};
        case ExprKind::Between:
            return {Operand(*e.args[0], kAdd) + negation + " BETWEEN " + Operand(*e.args[1], kAdd) +
                        " AND " + Operand(*e.args[2], kAdd),
                    kCompare};
        case ExprKind::InList:
            return {Operand(*e.args[0], kAdd) + negation + " IN (" + List(e.args, 1) + ")",
                    kCompare};
        case ExprKind::InQuery:
            return {Operand(*e.args[0], kAdd) + negation + " IN " + Subquery(*e.query), kCompare};
        case ExprKind::Like: {
            std::string out =
                Operand(*e.args[0], kAdd) + negation + " LIKE " + Operand(*e.args[1], kAdd);
            if (e.args.size() > 2) {
                out += " ESCAPE " + Operand(*e.args[2], kAdd);
            }
            return {out, kCompare};
        }
        case ExprKind::Exists:
            return {"EXISTS " + Subquery(*e.query), kPrimary};
        case ExprKind::Subquery:
            return {Subquery(*e.query), kPrimary};
        case ExprKind::Case: {
            std::string out = "CASE";
            std::size_t k = 0;
            if (e.caseOperand) {
                out += " " + Write(*e.args[k++]);
            }
            const std::size_t pairsEnd = e.args.size() - (e.caseElse ? 1 : 0);
            for (; k < pairsEnd; k += 2) {
                out += " WHEN " + Write(*e.args[k]) + " THEN " + Write(*e.args[k + 1]);
            }
            if (e.caseElse) {
                out += " ELSE " + Write(*e.args.back());
            }
            return {out + " END", kPrimary};
        }
        case ExprKind::Rownum:
            throw DialectError("unsupported: ROWNUM in this position", e.pos);
        case ExprKind::Name:
        case ExprKind::Call:
        case ExprKind::Hierarchy:
            break;
    }
    throw DialectError("internal: unresolved name reached the emitter", e.pos);
}

}  // namespace oracle::emitter
