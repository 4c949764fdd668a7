// A scalar subquery that returns more than one row is an error in Oracle (ORA-01427); SQLite
// takes the first row. The subquery counts its rows and raises the error past one:
//   (SELECT x FROM t WHERE c)  ->  (SELECT CASE WHEN count(*) > 1 THEN ora_more_than_one_row()
//                                    WHEN count(*) = 1 THEN x END FROM t WHERE c)
// which, as an aggregate without GROUP BY, gives NULL for no row and the row's x for one.
// A subquery that cannot return more than one row (a limit of one, an aggregate without
// GROUP BY) is left alone; one that groups, is DISTINCT, ordered, limited or a UNION is counted
// from outside, as an inline view of its own.
#include "oracle/ast/Walk.h"
#include "oracle/passes/Aggregates.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

bool AtMostOneRow(const ast::Query& q) {
    if (q.branches.size() != 1) {
        return false;
    }
    const ast::Select& s = q.branches.front();
    const bool limitedToOne = s.limit && s.limit->kind == ExprKind::Number &&
                              (s.limit->text == "0" || s.limit->text == "1");
    return limitedToOne || (s.groupBy.empty() && HasAggregate(s));
}

// CASE WHEN count(*) > 1 THEN ora_more_than_one_row() WHEN count(*) = 1 THEN value END: the
// value of the one row, NULL without rows even where the value is a constant.
ExprPtr CountedValue(ExprPtr value) {
    const SourcePos pos = value->pos;
    const auto countIs = [&](const char* op) {
        auto count = ast::MakeExpr(ExprKind::BuiltinCall, pos, "count");
        count->args.push_back(ast::MakeExpr(ExprKind::Star, pos));
        ast::UpdateHeight(*count);
        return ast::MakeBinary(op, std::move(count), ast::MakeExpr(ExprKind::Number, pos, "1"));
    };
    auto checked = ast::MakeExpr(ExprKind::Case, pos);
    checked->args.push_back(countIs(">"));
    checked->args.push_back(ast::MakeExpr(ExprKind::BuiltinCall, pos, "ora_more_than_one_row"));
    checked->args.push_back(countIs("="));
    checked->args.push_back(std::move(value));
    ast::UpdateHeight(*checked);
    return checked;
}

void CountRows(ast::Query& q) {
    ast::Select& first = q.branches.front();
    if (AtMostOneRow(q) || first.items.size() != 1 ||
        first.items.front().expr->kind == ExprKind::Star) {
        return;  // a list of values or * is Oracle's error to give, not a scalar's
    }
    const bool plain = q.branches.size() == 1 && q.orderBy.empty() && !first.distinct &&
                       first.groupBy.empty() && !first.having && !first.limit;
    if (plain) {
        first.items.front().expr = CountedValue(std::move(first.items.front().expr));
        return;
    }
    const std::string view = "ONE_ROW$";
    auto value = ast::MakeExpr(ExprKind::Column, first.pos);
    value->names = {view, first.items.front().alias};
    ast::SelectItem item;
    item.expr = CountedValue(std::move(value));
    item.alias = first.items.front().alias;
    item.hasAlias = true;
    ast::TableRef source;
    source.pos = q.pos;
    source.alias = view;
    source.subquery = std::make_unique<ast::Query>(std::move(q));
    ast::Select counted;
    counted.pos = source.pos;
    counted.items.push_back(std::move(item));
    counted.from.push_back(std::move(source));
    ast::Query outer;
    outer.pos = counted.pos;
    outer.branches.push_back(std::move(counted));
    q = std::move(outer);
}

void Rewrite(ExprPtr& root) {
    ast::ForEachSlot(root, [](ExprPtr& slot) {
        if (slot->kind == ExprKind::Subquery) {
            CountRows(*slot->query);
        }
    });
}

}  // namespace

void SingleRowSubqueries(ast::Program& program) {
    ast::ForEachProgramExprRoot(program, Rewrite);
}

}  // namespace oracle::passes
