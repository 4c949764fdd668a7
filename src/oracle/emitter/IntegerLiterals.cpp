#include "oracle/emitter/IntegerLiterals.h"

#include <algorithm>
#include <string>

namespace oracle::emitter {

using ast::Expr;
using ast::ExprKind;

std::optional<long long> IntegerLiteral(const Expr& e) {
    if (e.kind != ExprKind::Number || e.text.empty() ||
        e.text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const std::size_t first = std::min(e.text.find_first_not_of('0'), e.text.size() - 1);
    if (e.text.size() - first > 18) {
        return std::nullopt;
    }
    return std::stoll(e.text);
}

std::optional<int> IntegerDigits(const Expr& e) {
    switch (e.kind) {
        case ExprKind::Number:
            if (const auto value = IntegerLiteral(e)) {
                return static_cast<int>(std::to_string(*value).size());
            }
            return std::nullopt;
        case ExprKind::RowNumber:
            // A database holds at most 2^48 bytes, so fewer than 10^15 rows.
            return 15;
        case ExprKind::BuiltinCall:
            if (e.text == "count") {
                return 15;
            }
            if (e.text == "ora_length" || e.text == "ora_instr") {
                return 10;  // a text holds at most 2^31 - 1 bytes
            }
            return std::nullopt;
        case ExprKind::Unary:
            return e.text == "-" || e.text == "+" ? IntegerDigits(*e.args[0]) : std::nullopt;
        case ExprKind::Binary: {
            if (e.text != "+" && e.text != "-" && e.text != "*") {
                return std::nullopt;
            }
            const auto left = IntegerDigits(*e.args[0]);
            const auto right = IntegerDigits(*e.args[1]);
            if (!left || !right) {
                return std::nullopt;
            }
            return e.text == "*" ? *left + *right : std::max(*left, *right) + 1;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace oracle::emitter
