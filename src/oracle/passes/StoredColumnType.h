// The declared type of the stored column behind a column reference of a SELECT block, through
// inline views, as the schema-aware passes need it.
#pragma once

#include "oracle/ast/Query.h"
#include "oracle/base/ColumnTypes.h"

namespace oracle::passes {

// Unknown for anything but a column that leads to a table's column (an inline view's item of
// that name, in its first branch, as the result types take it).
ColumnType StoredColumnType(const ast::Select& select, const ast::Expr& e,
                            const ColumnTypeLookup& columnTypes);

}  // namespace oracle::passes
