// Recursive walks over the AST; their depth is bounded by the parser's nesting limit.
#include "oracle/ast/Walk.h"

namespace oracle::ast {
namespace {

void QueriesInExpr(Expr& e, const std::function<void(Query&)>& fn) {
    for (auto& a : e.args) {
        QueriesInExpr(*a, fn);
    }
    if (e.window) {
        ForEachWindowSlot(*e.window, [&](ExprPtr& slot) { QueriesInExpr(*slot, fn); });
    }
    if (e.query) {
        ForEachQuery(*e.query, fn);
    }
}

void QueriesInRoots(Select& s, const std::function<void(Query&)>& fn) {
    for (auto& t : s.from) {
        if (t.subquery) {
            ForEachQuery(*t.subquery, fn);
        }
    }
    ForEachExprRoot(s, [&](ExprPtr& root) { QueriesInExpr(*root, fn); });
}

}  // namespace

void ForEachQuery(Query& query, const std::function<void(Query&)>& fn) {
    for (auto& branch : query.branches) {
        QueriesInRoots(branch, fn);
    }
    for (auto& o : query.orderBy) {
        QueriesInExpr(*o.expr, fn);
    }
    fn(query);
}

void ForEachQuery(Program& program, const std::function<void(Query&)>& fn) {
    for (auto& st : program.statements) {
        if (auto* q = std::get_if<QueryStatement>(&st.body)) {
            ForEachQuery(*q->query, fn);
        } else if (auto* ins = std::get_if<InsertStatement>(&st.body); ins && ins->query) {
            ForEachQuery(*ins->query, fn);
        }
        ForEachStatementExprRoot(st, [&](ExprPtr& root) { QueriesInExpr(*root, fn); });
    }
}

void ForEachProgramExprRoot(Program& program, const std::function<void(ExprPtr&)>& fn) {
    ForEachQuery(program, [&](Query& q) {
        for (auto& branch : q.branches) {
            ForEachExprRoot(branch, fn);
        }
        for (auto& o : q.orderBy) {
            fn(o.expr);
        }
    });
    for (auto& st : program.statements) {
        ForEachStatementExprRoot(st, fn);
    }
}

void ForEachExprRoot(Select& select, const std::function<void(ExprPtr&)>& fn) {
    for (auto& item : select.items) {
        fn(item.expr);
    }
    for (auto& t : select.from) {
        for (auto& c : t.on) {
            fn(c);
        }
    }
    for (ExprPtr* slot :
         {&select.where, &select.having, &select.limit, &select.startWith, &select.connectBy}) {
        if (*slot) {
            fn(*slot);
        }
    }
    for (auto& g : select.groupBy) {
        fn(g);
    }
}

void ForEachStatementExprRoot(Statement& statement, const std::function<void(ExprPtr&)>& fn) {
    std::visit(
        [&](auto& body) {
            using T = std::decay_t<decltype(body)>;
            if constexpr (std::is_same_v<T, InsertStatement>) {
                for (auto& v : body.values) {
                    fn(v);
                }
            } else if constexpr (std::is_same_v<T, UpdateStatement>) {
                for (auto& a : body.assignments) {
                    fn(a.value);
                }
                if (body.where) {
                    fn(body.where);
                }
            } else if constexpr (std::is_same_v<T, DeleteStatement>) {
                if (body.where) {
                    fn(body.where);
                }
            } else if constexpr (std::is_same_v<T, CallStatement>) {
                fn(body.call);
            }
        },
        statement.body);
}

void ForEachSlot(ExprPtr& slot, const std::function<void(ExprPtr&)>& fn) {
    for (auto& a : slot->args) {
        ForEachSlot(a, fn);
    }
    if (slot->window) {
        ForEachWindowSlot(*slot->window, [&](ExprPtr& inner) { ForEachSlot(inner, fn); });
    }
    fn(slot);
    UpdateHeight(*slot);
}

void ForEachNode(const Expr& e, const std::function<void(const Expr&)>& fn) {
    fn(e);
    for (const auto& a : e.args) {
        ForEachNode(*a, fn);
    }
    if (e.window) {
        ForEachWindowSlot(*e.window, [&](ExprPtr& inner) { ForEachNode(*inner, fn); });
    }
}

}  // namespace oracle::ast
