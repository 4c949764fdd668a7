// Tree walks shared by the passes: every query of a program, every expression slot of a query
// block, every node of an expression.
#pragma once

#include <functional>

#include "oracle/ast/Statement.h"

namespace oracle::ast {

// Calls `fn` on every query of the program, nested ones (inline views, subqueries of
// expressions) before the query that holds them.
void ForEachQuery(Program& program, const std::function<void(Query&)>& fn);
void ForEachQuery(Query& query, const std::function<void(Query&)>& fn);

// Calls `fn` on every expression root of a SELECT block: items, join conditions, WHERE,
// GROUP BY, HAVING, limit, START WITH, CONNECT BY. Subqueries are not entered.
void ForEachExprRoot(Select& select, const std::function<void(ExprPtr&)>& fn);

// Calls `fn` on the expression roots of a statement outside its queries: VALUES, SET, the
// WHERE of UPDATE and DELETE, a procedure call.
void ForEachStatementExprRoot(Statement& statement, const std::function<void(ExprPtr&)>& fn);

// Calls `fn` on every expression root of the program: those of each query block (nested ones
// first), each query's ORDER BY, and the statements' own.
void ForEachProgramExprRoot(Program& program, const std::function<void(ExprPtr&)>& fn);

// Calls `fn` on every node slot of the tree rooted at `slot`, children first, so that `fn` may
// replace the node it is given. Subqueries are not entered.
void ForEachSlot(ExprPtr& slot, const std::function<void(ExprPtr&)>& fn);

// Calls `fn` on every node of the tree, parents first. Subqueries are not entered.
void ForEachNode(const Expr& e, const std::function<void(const Expr&)>& fn);

}  // namespace oracle::ast
