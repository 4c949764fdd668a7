// The WITH clause (subquery factoring): every source that names a query of a WITH clause in
// scope becomes an inline view holding a copy of that query, so that the passes after this one
// see inline views only and follow their columns' types down to the tables. A query of the
// clause sees those before it; a nested query sees the clauses of the queries around it, the
// nearest first. A query that reads its own name (recursive subquery factoring) stays one
// query that SQLite runs recursively (Query::recursiveName); Oracle requires its column list
// and UNION ALL between its branches.
#include <algorithm>

#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {
namespace {

using ast::ExprPtr;

struct Scope {
    const Scope* parent = nullptr;
    std::vector<const ast::NamedQuery*> names;

    const ast::NamedQuery* Find(const std::string& name) const {
        for (const Scope* s = this; s; s = s->parent) {
            for (auto it = s->names.rbegin(); it != s->names.rend(); ++it) {
                if ((*it)->name == name) {
                    return *it;
                }
            }
        }
        return nullptr;
    }
};

bool ReadsItself(const ast::Select& branch, const std::string& name) {
    for (const auto& t : branch.from) {
        if (!t.subquery && t.schema.empty() && t.name == name) {
            return true;
        }
    }
    return false;
}

// The column list written after the name renames the columns of every branch.
void NameColumns(ast::NamedQuery& named) {
    if (named.columns.empty()) {
        return;
    }
    for (auto& branch : named.query->branches) {
        if (branch.items.size() != named.columns.size()) {
            throw DialectError(
                "ORA-32038: number of WITH clause column names does not match number of "
                "elements in select list",
                named.pos);
        }
        for (std::size_t k = 0; k < branch.items.size(); ++k) {
            if (branch.items[k].expr->kind == ast::ExprKind::Star) {
                throw DialectError("unsupported: column names of a WITH query that selects *",
                                   branch.items[k].expr->pos);
            }
            branch.items[k].alias = named.columns[k];
            branch.items[k].hasAlias = true;
        }
    }
}

void MarkRecursive(ast::NamedQuery& named) {
    ast::Query& q = *named.query;
    const bool recursive = std::any_of(q.branches.begin(), q.branches.end(),
                                       [&](const auto& b) { return ReadsItself(b, named.name); });
    if (!recursive) {
        return;
    }
    if (named.columns.empty()) {
        throw DialectError("ORA-32039: recursive WITH clause must have column alias list",
                           named.pos);
    }
    for (auto op : q.operators) {
        if (op != ast::SetOperator::UnionAll) {
            throw DialectError("ORA-32040: recursive WITH clause must use a UNION ALL operation",
                               named.pos);
        }
    }
    if (q.operators.empty()) {
        throw DialectError("ORA-32040: recursive WITH clause must use a UNION ALL operation",
                           named.pos);
    }
    if (ReadsItself(q.branches.front(), named.name)) {
        throw DialectError("ORA-32043: recursive WITH clause needs an initialization branch",
                           named.pos);
    }
    q.recursiveName = named.name;
    q.recursiveColumns = named.columns;
}

// Every node a copy adds counts against a bound, so that names read several times by names read
// several times cannot grow a short statement beyond memory.
constexpr std::size_t kMostInlinedNodes = 200000;

std::size_t NodeCount(ast::Query& query) {
    std::size_t count = 0;
    ast::ForEachQuery(query, [&](ast::Query& q) {
        for (auto& branch : q.branches) {
            ++count;
            ast::ForEachExprRoot(branch, [&](ExprPtr& root) {
                ast::ForEachNode(*root, [&](const ast::Expr&) { ++count; });
            });
        }
    });
    return count;
}

class Inliner {
  public:
    void Inline(ast::Query& q, const Scope* outer) {
        Scope scope{outer, {}};
        for (auto& named : q.with) {
            Inline(*named.query, &scope);  // sees the queries before it, not itself
            NameColumns(named);
            MarkRecursive(named);
            scope.names.push_back(&named);
        }
        for (auto& branch : q.branches) {
            for (auto& t : branch.from) {
                if (t.subquery) {
                    Inline(*t.subquery, &scope);
                } else if (const ast::NamedQuery* named =
                               t.schema.empty() ? scope.Find(t.name) : nullptr) {
                    t.subquery = ast::Clone(*named->query);
                    t.alias = t.Reference();
                    t.name.clear();
                    inlined_ += NodeCount(*t.subquery);
                    if (inlined_ > kMostInlinedNodes) {
                        throw DialectError("statement too large once its WITH queries are copied",
                                           t.pos);
                    }
                }
            }
            ast::ForEachExprRoot(branch, [&](ExprPtr& root) { InExpr(root, scope); });
        }
        for (auto& o : q.orderBy) {
            InExpr(o.expr, scope);
        }
        q.with.clear();
    }

    void InExpr(ExprPtr& root, const Scope& scope) {
        ast::ForEachSlot(root, [&](ExprPtr& slot) {
            if (slot->query) {
                Inline(*slot->query, &scope);
            }
        });
    }

  private:
    std::size_t inlined_ = 0;
};

}  // namespace

void NamedQueriesToInlineViews(ast::Program& program) {
    Inliner inliner;
    const Scope none;
    for (auto& st : program.statements) {
        if (auto* q = std::get_if<ast::QueryStatement>(&st.body)) {
            inliner.Inline(*q->query, nullptr);
        } else if (auto* ins = std::get_if<ast::InsertStatement>(&st.body); ins && ins->query) {
            inliner.Inline(*ins->query, nullptr);
        }
        ast::ForEachStatementExprRoot(st, [&](ExprPtr& root) { inliner.InExpr(root, none); });
    }
}

}  // namespace oracle::passes
