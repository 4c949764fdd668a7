// DUAL, Oracle's one-row table, becomes the inline source (SELECT 'X' AS DUMMY) under the same
// name, so that no table of that name has to exist.
#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {

void DualToInlineRow(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        for (auto& branch : q.branches) {
            for (auto& t : branch.from) {
                if (t.name != "DUAL" || !(t.schema.empty() || t.schema == "SYS")) {
                    continue;
                }
                ast::Select row;
                row.pos = t.pos;
                ast::SelectItem dummy;
                dummy.expr = ast::MakeExpr(ast::ExprKind::String, t.pos, "X");
                dummy.alias = "DUMMY";
                dummy.hasAlias = true;
                row.items.push_back(std::move(dummy));
                t.subquery = std::make_unique<ast::Query>();
                t.subquery->pos = t.pos;
                t.subquery->branches.push_back(std::move(row));
                t.alias = t.Reference();
                t.name.clear();
                t.schema.clear();
            }
        }
    });
}

}  // namespace oracle::passes
