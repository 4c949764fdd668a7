// A LEFT JOIN whose table another WHERE condition needs non-NULL (T.A = X.B beside the outer
// join) only ever yields rows where T matched: it is an inner join. Making it one gives the same
// rows and leaves SQLite free to start from the document's key, since SQLite never reorders
// across a LEFT JOIN. Repeated until nothing changes, as the conditions moved back may reject
// NULLs of further tables.
#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"
#include "oracle/passes/Sources.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;

// True when the expression is NULL whenever the columns of source `k` are.
bool NullWhenSourceIs(const ast::Select& s, const Expr& e, std::size_t k) {
    switch (e.kind) {
        case ExprKind::Column:
            return SourceOf(s, e) == k;
        case ExprKind::Unary:
            return e.text != "NOT" && NullWhenSourceIs(s, *e.args[0], k);
        case ExprKind::Binary:
            return (e.text == "+" || e.text == "-" || e.text == "*") &&
                   (NullWhenSourceIs(s, *e.args[0], k) || NullWhenSourceIs(s, *e.args[1], k));
        default:
            return false;
    }
}

bool IsComparison(const std::string& op) {
    return op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

// True when the condition can only hold for a row in which source `k` is not NULL.
bool RejectsNulls(const ast::Select& s, const Expr& c, std::size_t k) {
    switch (c.kind) {
        case ExprKind::Binary:
            if (c.text == "OR" || c.text == "AND") {
                const bool both = RejectsNulls(s, *c.args[0], k) && RejectsNulls(s, *c.args[1], k);
                const bool either =
                    RejectsNulls(s, *c.args[0], k) || RejectsNulls(s, *c.args[1], k);
                return c.text == "OR" ? both : either;
            }
            return IsComparison(c.text) &&
                   (NullWhenSourceIs(s, *c.args[0], k) || NullWhenSourceIs(s, *c.args[1], k));
        case ExprKind::Like:
        case ExprKind::Between:
            for (const auto& a : c.args) {
                if (NullWhenSourceIs(s, *a, k)) {
                    return true;
                }
            }
            return false;
        case ExprKind::InList:
            return NullWhenSourceIs(s, *c.args[0], k);
        case ExprKind::IsNull:
            return c.negated && NullWhenSourceIs(s, *c.args[0], k);
        default:
            return false;
    }
}

void MakeInnerWherePossible(ast::Select& s) {
    std::vector<ast::ExprPtr> where = ast::SplitConjuncts(std::move(s.where));
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t k = 0; k < s.from.size(); ++k) {
            auto& t = s.from[k];
            if (t.join != ast::JoinKind::Left) {
                continue;
            }
            bool rejected = false;
            for (const auto& c : where) {
                rejected = rejected || RejectsNulls(s, *c, k);
            }
            if (!rejected) {
                continue;
            }
            t.join = ast::JoinKind::Inner;
            if (!t.explicitJoin) {
                for (auto& c : t.on) {
                    where.push_back(std::move(c));
                }
                t.on.clear();
            }
            changed = true;
        }
    }
    s.where = ast::JoinConjuncts(std::move(where));
}

}  // namespace

void NullRejectedOuterJoinsToInner(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        for (auto& s : q.branches) {
            MakeInnerWherePossible(s);
        }
    });
}

}  // namespace oracle::passes
