// Oracle does not tell the empty string from NULL: '' is NULL wherever it is written.
#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {
namespace {

void Rewrite(ast::ExprPtr& root) {
    ast::ForEachSlot(root, [](ast::ExprPtr& slot) {
        if (slot->kind == ast::ExprKind::String && slot->text.empty()) {
            slot->kind = ast::ExprKind::Null;
        }
    });
}

}  // namespace

void EmptyStringsToNull(ast::Program& program) {
    ast::ForEachProgramExprRoot(program, Rewrite);
}

}  // namespace oracle::passes
