// Parses one Oracle statement text into the AST: a query, INSERT, UPDATE, DELETE, SET ROLE, or
// an anonymous block of procedure calls and DML. Throws DialectError naming what it cannot read.
#pragma once

#include <string_view>

#include "oracle/ast/Statement.h"

namespace oracle {

ast::Program Parse(std::string_view sql);

}  // namespace oracle
