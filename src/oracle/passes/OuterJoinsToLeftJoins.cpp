// Oracle's outer-join mark: every WHERE condition whose columns of table T carry (+) becomes part
// of the ON condition of "LEFT JOIN T". Conditions on T without the mark stay in WHERE, where
// they filter after the join as Oracle does (so a join with the mark missing on one column is in
// effect inner).
#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"
#include "oracle/passes/Sources.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;

std::string Dotted(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) {
        out += (out.empty() ? "" : ".") + n;
    }
    return out;
}

// The source whose columns carry (+) in the condition, if any; refuses what Oracle refuses or
// what cannot be placed.
std::optional<std::size_t> MarkedSource(const ast::Select& s, const Expr& condition) {
    std::optional<std::size_t> marked;
    std::function<void(const Expr&, bool)> visit = [&](const Expr& e, bool underOr) {
        if (e.kind == ExprKind::Column && e.outerJoin) {
            if (underOr) {
                throw DialectError("unsupported: (+) under OR", e.pos);
            }
            auto k = SourceOf(s, e);
            if (!k) {
                throw DialectError("unsupported: (+) on " + Dotted(e.names) +
                                       ", not a qualified column of this query's tables",
                                   e.pos);
            }
            if (marked && *marked != *k) {
                throw DialectError("unsupported: (+) on two tables in one condition", e.pos);
            }
            if (s.from[*k].explicitJoin) {
                throw DialectError("unsupported: (+) with JOIN ... ON", e.pos);
            }
            marked = k;
        }
        const bool orHere = e.kind == ExprKind::Binary && e.text == "OR";
        for (const auto& a : e.args) {
            visit(*a, underOr || orHere);
        }
    };
    visit(condition, false);
    return marked;
}

}  // namespace

void OuterJoinsToLeftJoins(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        for (auto& s : q.branches) {
            if (!s.where) {
                continue;
            }
            std::vector<ast::ExprPtr> remaining;
            for (auto& condition : ast::SplitConjuncts(std::move(s.where))) {
                auto marked = MarkedSource(s, *condition);
                if (!marked) {
                    remaining.push_back(std::move(condition));
                    continue;
                }
                ast::ForEachSlot(condition, [](ast::ExprPtr& slot) { slot->outerJoin = false; });
                s.from[*marked].join = ast::JoinKind::Left;
                s.from[*marked].on.push_back(std::move(condition));
            }
            s.where = ast::JoinConjuncts(std::move(remaining));
        }
    });
}

}  // namespace oracle::passes
