// DECODE's result takes the type of its first result, and a NULL there counts as text: so
// DECODE(2, 1, NULL, 0.5) is the text '.5'. The function sees only the values of one row, where a
// NULL first result could as well be a NULL number; the text tells, so here the other results of
// such a DECODE are turned into text by TO_CHAR (implicit conversion, the session's rules).
#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {
namespace {

using ast::ExprKind;
using ast::ExprPtr;

void Rewrite(ExprPtr& root) {
    ast::ForEachSlot(root, [](ExprPtr& slot) {
        auto& args = slot->args;
        if (slot->kind != ExprKind::BuiltinCall || slot->text != "ora_decode" || args.size() < 4 ||
            args[2]->kind != ExprKind::Null) {
            return;
        }
        // DECODE(expr, search1, result1, search2, result2, ... [, default]): the results after
        // the first sit at even positions from 4, the default (when there is one) last.
        const auto asText = [](ExprPtr& result) {
            if (result->kind == ExprKind::Null || result->kind == ExprKind::String) {
                return;
            }
            auto text = ast::MakeExpr(ExprKind::BuiltinCall, result->pos, "ora_to_char");
            text->args.push_back(std::move(result));
            ast::UpdateHeight(*text);
            result = std::move(text);
        };
        for (std::size_t k = 4; k < args.size(); k += 2) {
            asText(args[k]);
        }
        if (args.size() % 2 == 0) {
            asText(args.back());
        }
    });
}

}  // namespace

void DecodeResultTypes(ast::Program& program) {
    ast::ForEachProgramExprRoot(program, Rewrite);
}

}  // namespace oracle::passes
