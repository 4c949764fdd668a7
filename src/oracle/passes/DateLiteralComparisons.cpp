// Oracle compares a DATE column with a text such as '01/02/2024' by reading the text as a date
// in the session's date format; SQLite would compare a number with a text and never match. The
// translator does not know the column's type, so a comparison of a column with date-shaped text
// decides when it runs: a stored number (a DATE) is compared with ora_to_date(text), anything
// else with the text as written, as Oracle compares two texts.
#include <algorithm>
#include <regex>

#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

bool DateShaped(const Expr& e) {
    // dd/mm/yyyy, dd-mm-yy, dd.mm.yyyy, dd-MON-yy, each with an optional time of day.
    static const std::regex kDate(
        R"(\d{1,4}[/.-](\d{1,2}|[A-Za-z]{3})[/.-]\d{1,4}( \d{1,2}:\d{2}(:\d{2})?)?)");
    // The length bound keeps std::regex, which recurses per character, away from long texts.
    return e.kind == ExprKind::String && e.text.size() <= 24 && std::regex_match(e.text, kDate);
}

bool IsComparison(const Expr& e) {
    static const std::vector<std::string> kOps = {"=", "<>", "<", ">", "<=", ">="};
    return e.kind == ExprKind::Binary && std::find(kOps.begin(), kOps.end(), e.text) != kOps.end();
}

// The tested column and whether every other operand is a date-shaped text.
const Expr* ColumnAgainstDateText(const Expr& e) {
    if (!(IsComparison(e) || e.kind == ExprKind::Between)) {
        return nullptr;
    }
    const Expr* column = nullptr;
    for (const auto& a : e.args) {
        if (a->kind == ExprKind::Column && !column) {
            column = a.get();
        } else if (!DateShaped(*a)) {
            return nullptr;
        }
    }
    return column;
}

ExprPtr CopyComparison(const Expr& e, bool asDates) {
    auto copy = ast::MakeExpr(e.kind, e.pos, e.text);
    copy->negated = e.negated;
    for (const auto& a : e.args) {
        if (asDates && a->kind == ExprKind::String) {
            auto toDate = ast::MakeExpr(ExprKind::BuiltinCall, a->pos, "ora_to_date");
            toDate->args.push_back(ast::CopyLeaf(*a));
            ast::UpdateHeight(*toDate);
            copy->args.push_back(std::move(toDate));
        } else {
            copy->args.push_back(ast::CopyLeaf(*a));
        }
    }
    ast::UpdateHeight(*copy);
    return copy;
}

void Rewrite(ExprPtr& slot) {
    const Expr* column = ColumnAgainstDateText(*slot);
    if (!column) {
        return;
    }
    // CASE WHEN typeof(col) IN ('integer', 'real') THEN <as dates> ELSE <as written> END
    auto typeOf = ast::MakeExpr(ExprKind::BuiltinCall, column->pos, "typeof");
    typeOf->args.push_back(ast::CopyLeaf(*column));
    auto stored = ast::MakeExpr(ExprKind::InList, column->pos);
    stored->args.push_back(std::move(typeOf));
    stored->args.push_back(ast::MakeExpr(ExprKind::String, column->pos, "integer"));
    stored->args.push_back(ast::MakeExpr(ExprKind::String, column->pos, "real"));
    ast::UpdateHeight(*stored);
    auto decided = ast::MakeExpr(ExprKind::Case, slot->pos);
    decided->args.push_back(std::move(stored));
    decided->args.push_back(CopyComparison(*slot, true));
    decided->args.push_back(CopyComparison(*slot, false));
    decided->caseElse = true;
    ast::UpdateHeight(*decided);
    slot = std::move(decided);
}

void RewriteAll(ExprPtr& root) {
    ast::ForEachSlot(root, Rewrite);
}

}  // namespace

void DateLiteralComparisons(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        for (auto& branch : q.branches) {
            ast::ForEachExprRoot(branch, RewriteAll);
        }
    });
    for (auto& st : program.statements) {
        ast::ForEachStatementExprRoot(st, RewriteAll);
    }
}

}  // namespace oracle::passes
