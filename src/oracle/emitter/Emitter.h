// Writes the rewritten AST as SQLite text, one SQLite statement per statement of the program.
// Bind variables become ?N (N: the occurrence's position in the Oracle text). Nodes that no
// pass has made expressible (an outer-join mark outside WHERE, ROWNUM where no pass placed it)
// are refused.
#pragma once

#include <string>
#include <vector>

#include "oracle/ast/Statement.h"

namespace oracle::emitter {

std::string EmitStatement(const ast::Statement& statement);
std::string EmitQuery(const ast::Query& query);
std::string EmitExpr(const ast::Expr& e);

}  // namespace oracle::emitter
