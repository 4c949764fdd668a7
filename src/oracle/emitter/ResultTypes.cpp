// Type inference over the resolved AST, from the leaves up.
#include "oracle/emitter/ResultTypes.h"

namespace oracle::emitter {
namespace {

using ast::Expr;
using ast::ExprKind;

constexpr const char* kDate = "DATE";
constexpr const char* kNumber = "NUMBER";
constexpr const char* kText = "VARCHAR2";

std::optional<std::vector<ResultColumn>> ColumnsOf(const ast::Query& query, bool strict);

// Types from the leaves up. Strict typing takes only what fixes a type in Oracle: NVL and MIN or
// MAX by their first argument, DECODE by its first result (text when that is NULL), CASE by its
// first result that is not NULL; the loose typing takes the first type known among them.
class Typer {
  public:
    Typer(const ast::Select& s, bool strict) : select_(s), strict_(strict) {}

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
                auto columns = ColumnsOf(*e.query, strict_);
                return columns && !columns->empty() ? columns->front().type : "";
            }
            case ExprKind::Unary:
                return e.text == "NOT" ? "" : TypeOf(*e.args[0]);
            case ExprKind::Binary:
                return BinaryType(e);
            case ExprKind::Case:
                if (strict_) {
                    return FirstNotNull(e, e.caseOperand ? 2 : 1, 2, e.caseElse);
                }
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
        for (const char* date : {"ora_to_date", "ora_add_months", "ora_last_day", "ora_next_day"}) {
            if (f == date) {
                return kDate;
            }
        }
        for (const char* number : {"ora_to_number",
                                   "ora_length",
                                   "ora_instr",
                                   "count",
                                   "ora_sum",
                                   "ora_avg",
                                   "ora_mod",
                                   "ora_floor",
                                   "ora_ceil",
                                   "ora_abs",
                                   "ora_sign",
                                   "ora_power",
                                   "ora_sqrt",
                                   "ora_exp",
                                   "ora_ln",
                                   "ora_log",
                                   "ora_remainder",
                                   "ora_months_between",
                                   "ora_ascii",
                                   "ora_regexp_count",
                                   "ora_regexp_instr",
                                   "row_number",
                                   "rank",
                                   "dense_rank",
                                   "ntile",
                                   "ora_ratio_to_report"}) {
            if (f == number) {
                return kNumber;
            }
        }
        if (f == "ora_cast" && e.args.size() == 2 && e.args[1]->kind == ExprKind::String) {
            const std::string& type = e.args[1]->text;
            return type == "DATE" ? kDate
                   : type.rfind("NUMBER", 0) == 0 || type.rfind("INT", 0) == 0 ||
                           type.rfind("DEC", 0) == 0 || type.rfind("NUMERIC", 0) == 0 ||
                           type == "SMALLINT"
                       ? kNumber
                       : kText;
        }
        if (f == "ora_trunc" || f == "ora_round") {
            return e.args.empty() ? "" : TypeOf(*e.args[0]) == kDate ? kDate : kNumber;
        }
        if (f == "ora_more_than_one_row" || f == "ora_connect_by_loop") {
            return "";  // raises an error, so gives no value of its own
        }
        if (f == "ora_greatest" || f == "ora_least" || f == "ora_nullif") {
            return e.args.empty() ? "" : TypeOf(*e.args[0]);
        }
        if (f == "ora_nvl2") {
            return e.args.size() < 2 ? "" : TypeOf(*e.args[1]);
        }
        if (f == "ora_coalesce") {
            return strict_ ? FirstNotNull(e, 0, 1, false) : FirstKnown(e, 0, 1, false);
        }
        if (f == "ora_nvl" || f == "min" || f == "max" || f == "lag" || f == "lead" ||
            f == "first_value" || f == "last_value") {
            return strict_ ? TypeOf(*e.args[0]) : FirstKnown(e, 0, 1, false);
        }
        if (f == "ora_decode") {
            // DECODE(x, s1, r1, s2, r2, ..., default): the results are args 2, 4, ... and the last.
            if (strict_) {
                return e.args.size() < 3                   ? ""
                       : e.args[2]->kind == ExprKind::Null ? kText
                                                           : TypeOf(*e.args[2]);
            }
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

    // The type of the first of args[from], args[from + step], ... (and the last, when `last`)
    // that is no NULL literal.
    std::string FirstNotNull(const Expr& e, std::size_t from, std::size_t step, bool last) const {
        for (std::size_t k = from; k < e.args.size(); k += step) {
            if (e.args[k]->kind != ExprKind::Null) {
                return TypeOf(*e.args[k]);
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
            if (auto columns = ColumnsOf(*t.subquery, strict_)) {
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
    bool strict_;
};

std::optional<std::vector<ResultColumn>> SelectColumns(const ast::Select& s, bool strict) {
    std::vector<ResultColumn> out;
    const Typer typer(s, strict);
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
            auto inner = ColumnsOf(*t.subquery, strict);
            if (!inner) {
                return std::nullopt;
            }
            out.insert(out.end(), inner->begin(), inner->end());
        }
    }
    return out;
}

std::optional<std::vector<ResultColumn>> ColumnsOf(const ast::Query& query, bool strict) {
    auto columns = SelectColumns(query.branches.front(), strict);
    if (!columns) {
        return std::nullopt;
    }
    // Oracle names the columns after the first branch; a type unknown there may show later.
    for (std::size_t b = 1; b < query.branches.size(); ++b) {
        auto more = SelectColumns(query.branches[b], strict);
        for (std::size_t k = 0; more && k < columns->size() && k < more->size(); ++k) {
            if ((*columns)[k].type.empty()) {
                (*columns)[k].type = (*more)[k].type;
            }
        }
    }
    return columns;
}

}  // namespace

std::optional<std::vector<ResultColumn>> ResultColumns(const ast::Query& query) {
    return ColumnsOf(query, false);
}

std::optional<std::vector<ResultColumn>> BranchColumns(const ast::Select& branch) {
    return SelectColumns(branch, true);
}

}  // namespace oracle::emitter
