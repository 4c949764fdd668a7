// The Oracle types (DATE, NUMBER, VARCHAR2) of a query's result columns where the text alone
// tells them: SYSDATE, TO_DATE, date arithmetic on those, and columns passed on by inline views
// and UNION branches. SQLite reports no declared type for a computed column, so without this a
// DATE computed in a view would come back as a plain number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "oracle/ast/Query.h"

namespace oracle::emitter {

struct ResultColumn {
    std::string name;
    std::string type;  // empty when unknown
};

// The query's result columns, or nothing when their number cannot be told without the schema
// (a * over a stored table).
std::optional<std::vector<ResultColumn>> ResultColumns(const ast::Query& query);

// The columns of one branch of a set operation with the types that Oracle fixes from the text
// alone (NVL by its first argument, DECODE by its first result...), for comparing branches.
std::optional<std::vector<ResultColumn>> BranchColumns(const ast::Select& branch);

}  // namespace oracle::emitter
