// The ERP filters by "KEY = DECODE(:K, 0, KEY, :K)": the key :K, or any key when :K is 0. As
// written, the condition reads KEY on both sides and no index can serve it, so SQLite would scan
// the whole table. The same rows come from a range whose bounds do not read the table:
//   KEY BETWEEN CASE WHEN :K = 0 THEN -9e999 ELSE :K END AND CASE WHEN :K = 0 THEN 9e999 ELSE :K
//   END
// (-9e999 and 9e999 are SQLite's infinities; NULL keys and a NULL :K match nothing, as in
// Oracle). The idiom serves numeric keys, which is what the range assumes.
#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

bool SameColumn(const Expr& a, const Expr& b) {
    return a.kind == ExprKind::Column && b.kind == ExprKind::Column && a.names == b.names;
}

bool IsWildcardDecode(const Expr& column, const Expr& decode) {
    if (decode.kind != ExprKind::BuiltinCall || decode.text != "ora_decode" ||
        decode.args.size() != 4) {
        return false;
    }
    const auto& a = decode.args;
    return a[0]->kind == ExprKind::Bind && a[3]->kind == ExprKind::Bind &&
           a[0]->text == a[3]->text && a[1]->kind == ExprKind::Number && a[1]->text == "0" &&
           SameColumn(column, *a[2]);
}

// CASE WHEN :K = 0 THEN <infinity> ELSE :K END
ExprPtr Bound(const Expr& bind, const char* infinity) {
    auto e = ast::MakeExpr(ExprKind::Case, bind.pos);
    e->args.push_back(
        ast::MakeBinary("=", ast::CopyLeaf(bind), ast::MakeExpr(ExprKind::Number, bind.pos, "0")));
    e->args.push_back(ast::MakeExpr(ExprKind::Number, bind.pos, infinity));
    e->caseElse = true;
    e->args.push_back(ast::CopyLeaf(bind));
    ast::UpdateHeight(*e);
    return e;
}

void Rewrite(ExprPtr& condition) {
    if (condition->kind != ExprKind::Binary || condition->text != "=") {
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const Expr& column = *condition->args[side];
        const Expr& decode = *condition->args[1 - side];
        if (column.kind == ExprKind::Column && IsWildcardDecode(column, decode)) {
            auto range = ast::MakeExpr(ExprKind::Between, column.pos);
            range->args.push_back(ast::CopyLeaf(column));
            range->args.push_back(Bound(*decode.args[0], "-9e999"));
            range->args.push_back(Bound(*decode.args[3], "9e999"));
            ast::UpdateHeight(*range);
            condition = std::move(range);
            return;
        }
    }
}

}  // namespace

void WildcardKeyFiltersToRanges(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        for (auto& s : q.branches) {
            auto conditions = ast::SplitConjuncts(std::move(s.where));
            for (auto& c : conditions) {
                Rewrite(c);
            }
            s.where = ast::JoinConjuncts(std::move(conditions));
        }
    });
}

}  // namespace oracle::passes
