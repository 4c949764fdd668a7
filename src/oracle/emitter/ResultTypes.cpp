// Type inference over the resolved AST, from the leaves up.
#include "oracle/emitter/ResultTypes.h"

namespace oracle::emitter {
namespace {

using ast::Expr;
using ast::ExprKind;

constexpr const char* kDate = "DATE";
constexpr const char* kNumber = "NUMBER";
constexpr const char* kText = "VARCHAR2";

class Typer {
  public:
    explicit Typer(const ast::Select& s) : select_(s) {}

    std::string TypeOf(const Expr& e) const {
        switch (e.kind) {
            case ExprKind::Sysdate:
                return kDate;
            case ExprKind::Number:
            case ExprKind::RowNumber:
                return kNumber;
            case ExprKind::String:
                return kText;
            case ExprKind::Column:
                return ColumnType(e);
            case ExprKind::Subquery: {
                auto columns = ResultColumns(*e.query);
                return columns && !columns->empty() ? columns->front().type : "";
            }
            case ExprKind::Unary:
                return e.text == "NOT" ? "" : TypeOf(*e.args[0]);
            case ExprKind::Binary:
                return BinaryType(e);
            case ExprKind::Case:
                return FirstKnown(e, e.caseOperand ? 2 : 1, 2, e.caseElse);
            case ExprKind::BuiltinCall:
                return CallType(e);
            default:
                return "";
        }
    }

  private:
    std::string BinaryType(const Expr& e) const {
        if (e.text == "||") {
            return kText;
        }
        if (e.text != "+" && e.text != "-" && e.text != "*" && e.text != "/") {
            return "";
        }
        const std::string l = TypeOf(*e.args[0]);
        const std::string r = TypeOf(*e.args[1]);
        if (e.text == "-" && l == kDate && r == kDate) {
            return kNumber;  // days between two dates
        }
        if ((e.text == "+" || e.text == "-") && l == kDate && r == kNumber) {
            return kDate;
        }
        if (e.text == "+" && l == kNumber && r == kDate) {
            return kDate;
        }
        return l == kNumber && r == kNumber ? kNumber : "";
    }

    std::string CallType(const Expr& e) const {
        const std::string& f = e.text;
        if (f == "ora_to_date") {
            return kDate;
        }
        if (f == "ora_to_number" || f == "ora_length" || f == "ora_instr" || f == "count" ||
            f == "sum" || f == "avg") {
            return kNumber;
        }
        if (f == "ora_trunc" || f == "ora_round") {
            return e.args.empty() ? "" : TypeOf(*e.args[0]) == kDate ? kDate : kNumber;
        }
        if (f == "ora_nvl" || f == "min" || f == "max") {
            return FirstKnown(e, 0, 1, false);
        }
        if (f == "ora_decode") {
            // DECODE(x, s1, r1, s2, r2, ..., default): the results are args 2, 4, ... and the last.
            return FirstKnown(e, 2, 2, e.args.size() % 2 == 0);
        }
        return kText;  // the remaining built-ins all return text
    }

    // The first known type among args[from], args[from + step], ... and, when `last`, the last.
    std::string FirstKnown(const Expr& e, std::size_t from, std::size_t step, bool last) const {
        for (std::size_t k = from; k < e.args.size(); k += step) {
            if (auto t = TypeOf(*e.args[k]); !t.empty()) {
                return t;
            }
        }
        return last && !e.args.empty() ? TypeOf(*e.args.back()) : "";
    }

    // A column passed on by an inline view keeps the type the view gives it.
    std::string ColumnType(const Expr& column) const {
        for (const auto& t : select_.from) {
            const bool named = column.names.size() == 2 && t.Reference() == column.names[0];
            if (!t.subquery || !(named || (column.names.size() == 1 && select_.from.size() == 1))) {
                continue;
            }
            if (auto columns = ResultColumns(*t.subquery)) {
                for (const auto& c : *columns) {
                    if (c.name == column.names.back()) {
                        return c.type;
                    }
                }
            }
        }
        return "";
    }

    const ast::Select& select_;
};

std::optional<std::vector<ResultColumn>> SelectColumns(const ast::Select& s) {
    std::vector<ResultColumn> out;
    const Typer typer(s);
    for (const auto& item : s.items) {
        if (item.expr->kind != ExprKind::Star) {
            out.push_back({item.alias, typer.TypeOf(*item.expr)});
            continue;
        }
        for (const auto& t : s.from) {
            if (!item.expr->names.empty() && item.expr->names.back() != t.Reference()) {
                continue;
            }
            if (!t.subquery) {
                return std::nullopt;
            }
            auto inner = ResultColumns(*t.subquery);
            if (!inner) {
                return std::nullopt;
            }
            out.insert(out.end(), inner->begin(), inner->end());
        }
    }
    return out;
}

}  // namespace

std::optional<std::vector<ResultColumn>> ResultColumns(const ast::Query& query) {
    auto columns = SelectColumns(query.branches.front());
    if (!columns) {
        return std::nullopt;
    }
    // Oracle names the columns after the first branch; a type unknown there may show later.
    for (std::size_t b = 1; b < query.branches.size(); ++b) {
        auto more = SelectColumns(query.branches[b]);
        for (std::size_t k = 0; more && k < columns->size() && k < more->size(); ++k) {
            if ((*columns)[k].type.empty()) {
                (*columns)[k].type = (*more)[k].type;
            }
        }
    }
    return columns;
}

}  // namespace oracle::emitter
