// The branches of UNION, UNION ALL, INTERSECT and MINUS must agree on each column's type:
// Oracle refuses text in one branch and a number in another (ORA-01790), where SQLite would mix
// them. Only types the text fixes are compared; a column of unknown type (a stored column, NULL)
// matches anything.
#include "oracle/ast/Walk.h"
#include "oracle/emitter/ResultTypes.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {

void SetOperandTypesAgree(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        if (q.branches.size() < 2) {
            return;
        }
        std::vector<std::string> types;
        for (const auto& branch : q.branches) {
            const auto columns = emitter::BranchColumns(branch);
            if (!columns) {
                return;  // a * over a stored table: its columns are SQLite's to know
            }
            types.resize(std::max(types.size(), columns->size()));
            for (std::size_t k = 0; k < columns->size(); ++k) {
                const std::string& type = (*columns)[k].type;
                if (types[k].empty()) {
                    types[k] = type;
                } else if (!type.empty() && type != types[k]) {
                    throw DialectError(
                        "ORA-01790: expression must have same datatype as corresponding "
                        "expression",
                        k < branch.items.size() ? branch.items[k].expr->pos : branch.pos);
                }
            }
        }
    });
}

}  // namespace oracle::passes
