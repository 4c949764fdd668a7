// ROWNUM numbers the rows of its query block as the block produces them, before any ORDER BY.
// A WHERE condition ROWNUM = 1, ROWNUM <= n or ROWNUM < n keeps the first rows: a row limit.
// In a select list ROWNUM is the row's number in its block, restarting in each UNION branch.
// Any other use has no faithful rewrite here and is refused.
#include <cmath>
#include <cstdlib>

#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

void RefuseRownum(const Expr& root, const char* where) {
    ast::ForEachNode(root, [&](const Expr& e) {
        if (e.kind == ExprKind::Rownum) {
            throw DialectError(std::string("unsupported: ROWNUM ") + where, e.pos);
        }
    });
}

// The number of rows a ROWNUM condition keeps, or -1 when the condition is no ROWNUM filter.
long long RowsKept(const Expr& c) {
    if (c.kind != ExprKind::Binary || c.args[0]->kind == c.args[1]->kind) {
        return -1;
    }
    std::string op = c.text;
    const Expr* bound = c.args[1].get();
    if (c.args[1]->kind == ExprKind::Rownum) {  // n >= ROWNUM reads as ROWNUM <= n
        bound = c.args[0].get();
        op = op == "<" ? ">" : op == ">" ? "<" : op == "<=" ? ">=" : op == ">=" ? "<=" : op;
    } else if (c.args[0]->kind != ExprKind::Rownum) {
        return -1;
    }
    if (bound->kind != ExprKind::Number) {
        throw DialectError("unsupported: ROWNUM compared with anything but a number", c.pos);
    }
    const double n = std::strtod(bound->text.c_str(), nullptr);
    if (op == "=") {
        return n == 1 ? 1 : 0;  // ROWNUM = 2 is never true: row 2 would first have to be row 1
    }
    if (op == "<=") {
        return n < 0 ? 0 : static_cast<long long>(std::floor(n));
    }
    if (op == "<") {
        return n <= 1 ? 0 : static_cast<long long>(std::ceil(n)) - 1;
    }
    throw DialectError("unsupported: ROWNUM " + c.text + " " + bound->text, c.pos);
}

bool HasAggregate(const ast::Select& s) {
    bool found = false;
    for (const auto& item : s.items) {
        ast::ForEachNode(*item.expr, [&](const Expr& e) {
            found = found || (e.kind == ExprKind::BuiltinCall && e.text.rfind("ora_", 0) != 0);
        });
    }
    return found;
}

void Rewrite(ast::Query& q, ast::Select& s) {
    long long limit = -1;
    std::vector<ExprPtr> remaining;
    for (auto& c : ast::SplitConjuncts(std::move(s.where))) {
        const long long kept = RowsKept(*c);
        if (kept < 0) {
            RefuseRownum(*c, "in this condition");
            remaining.push_back(std::move(c));
        } else {
            limit = limit < 0 ? kept : std::min(limit, kept);
        }
    }
    s.where = ast::JoinConjuncts(std::move(remaining));
    if (limit >= 0) {
        // Oracle numbers rows before it groups them; a limit would cut the groups instead.
        if (s.distinct || !s.groupBy.empty() || s.having || HasAggregate(s)) {
            throw DialectError("unsupported: ROWNUM filter with DISTINCT or aggregates", s.pos);
        }
        if (!q.orderBy.empty()) {
            // Oracle takes the first rows and then sorts them; a limit would sort first.
            throw DialectError("unsupported: ROWNUM filter with ORDER BY in the same query", s.pos);
        }
        s.limit = ast::MakeExpr(ExprKind::Number, s.pos, std::to_string(limit));
    }
    for (auto& item : s.items) {
        ast::ForEachSlot(item.expr, [](ExprPtr& slot) {
            if (slot->kind == ExprKind::Rownum) {
                slot->kind = ExprKind::RowNumber;
            }
        });
    }
    for (auto& t : s.from) {
        for (auto& c : t.on) {
            RefuseRownum(*c, "in a join condition");
        }
    }
    for (auto& g : s.groupBy) {
        RefuseRownum(*g, "in GROUP BY");
    }
    if (s.having) {
        RefuseRownum(*s.having, "in HAVING");
    }
}

}  // namespace

void RownumToLimitAndNumbering(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        for (auto& s : q.branches) {
            Rewrite(q, s);
        }
        for (auto& o : q.orderBy) {
            RefuseRownum(*o.expr, "in ORDER BY");
        }
    });
    for (auto& st : program.statements) {
        ast::ForEachStatementExprRoot(st, [](ExprPtr& root) { RefuseRownum(*root, "in DML"); });
    }
}

}  // namespace oracle::passes
