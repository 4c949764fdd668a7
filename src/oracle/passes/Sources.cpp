// Placing columns among the sources of a SELECT block.
#include "oracle/passes/Sources.h"

#include "oracle/ast/Walk.h"

namespace oracle::passes {

std::optional<std::size_t> SourceOf(const ast::Select& select, const ast::Expr& column) {
    if (column.names.size() == 1) {
        if (select.from.size() == 1) {
            return 0;
        }
        return std::nullopt;
    }
    for (std::size_t k = 0; k < select.from.size(); ++k) {
        if (select.from[k].Reference() == column.names.front()) {
            return k;
        }
    }
    return std::nullopt;
}

SourceUse SourcesRead(const ast::Select& select, const ast::Expr& e) {
    SourceUse use;
    ast::ForEachNode(e, [&](const ast::Expr& node) {
        if (node.kind == ast::ExprKind::Column) {
            if (auto k = SourceOf(select, node)) {
                use.sources.insert(*k);
            } else if (node.names.size() == 1) {
                use.unplaced = true;
            }
        }
    });
    return use;
}

}  // namespace oracle::passes
