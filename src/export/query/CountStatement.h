// The statement that counts a box query's rows from its joins alone: the progress of an export
// and the worksheet's row limit need the number of boxes before the first is written, and
// counting over the whole statement would compute every column of every row a second time.
#pragma once

#include <string>

namespace exporter {

// `boxQuery` with its outer select list made COUNT(*) and the select list of each branch of its
// sub-query made 1: the same FROM and WHERE, the same binds, none of the columns' functions.
// The box queries have the shape "SELECT X.* FROM (SELECT ... UNION ALL SELECT ...)X"; their
// columns neither aggregate nor remove rows, so the count is that of the rows the query gives.
// Throws std::logic_error for a statement of another shape.
std::string CountStatement(const std::string& boxQuery);

}  // namespace exporter
