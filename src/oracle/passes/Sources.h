// Which FROM source of a SELECT block a column belongs to, as the join passes need it.
#pragma once

#include <optional>
#include <set>

#include "oracle/ast/Query.h"

namespace oracle::passes {

// Index in `select.from` of the source a column names: its qualifier, or the only source when
// the column is unqualified. Empty when the column belongs to no source of this block or cannot
// be told without the schema.
std::optional<std::size_t> SourceOf(const ast::Select& select, const ast::Expr& column);

// Indexes of the sources whose columns the expression reads, and whether it reads a column it
// cannot place.
struct SourceUse {
    std::set<std::size_t> sources;
    bool unplaced = false;
};
SourceUse SourcesRead(const ast::Select& select, const ast::Expr& e);

}  // namespace oracle::passes
