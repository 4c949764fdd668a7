// Marks DATE columns as dates where a function or || turns them into text, so that they are
// written in the session's date format as Oracle does, not as their day counts, and where + or -
// takes them, so that d + 1 stays a date. Whether a column holds a DATE comes from the schema,
// through inline views down to the stored column. Comparisons and plain select items are left
// alone: they need no text, and an index serves a bare column only.
#include "oracle/ast/Walk.h"
#include "oracle/emitter/SqliteNames.h"
#include "oracle/passes/Pass.h"
#include "oracle/passes/Sources.h"

namespace oracle::passes {
namespace {

bool IsDate(const ast::Select& select, const ast::Expr& e, const DateColumnTest& isDate,
            int depth = 0) {
    if (depth > 64 || e.kind != ast::ExprKind::Column || e.names.empty()) {
        return false;
    }
    const auto index = SourceOf(select, e);
    if (!index) {
        return false;
    }
    const ast::TableRef& source = select.from[*index];
    const std::string& column = e.names.back();
    if (!source.subquery) {
        return !source.name.empty() &&
               isDate(emitter::TableName(source.schema, source.name), column);
    }
    // A column of an inline view: the view's item of that name, in its first branch (a UNION
    // takes its column types from there, as the result types do).
    const ast::Select& inner = source.subquery->branches.front();
    for (const auto& item : inner.items) {
        const bool named = item.hasAlias
                               ? item.alias == column
                               : item.expr->kind == ast::ExprKind::Column &&
                                     !item.expr->names.empty() && item.expr->names.back() == column;
        if (named) {
            return IsDate(inner, *item.expr, isDate, depth + 1);
        }
    }
    return false;
}

bool NeedsDateMark(const ast::Expr& e) {
    return (e.kind == ast::ExprKind::BuiltinCall && e.text.rfind("ora_", 0) == 0 &&
            e.text != "ora_date") ||
           (e.kind == ast::ExprKind::Binary && (e.text == "||" || e.text == "+" || e.text == "-"));
}

}  // namespace

void MarkDateColumns(ast::Program& program, const DateColumnTest& isDate) {
    ast::ForEachQuery(program, [&](ast::Query& query) {
        for (ast::Select& select : query.branches) {
            ast::ForEachExprRoot(select, [&](ast::ExprPtr& root) {
                ast::ForEachSlot(root, [&](ast::ExprPtr& slot) {
                    if (!NeedsDateMark(*slot)) {
                        return;
                    }
                    for (auto& arg : slot->args) {
                        if (IsDate(select, *arg, isDate)) {
                            auto marked =
                                ast::MakeExpr(ast::ExprKind::BuiltinCall, arg->pos, "ora_date");
                            marked->args.push_back(std::move(arg));
                            ast::UpdateHeight(*marked);
                            arg = std::move(marked);
                        }
                    }
                    ast::UpdateHeight(*slot);
                });
            });
        }
    });
}

}  // namespace oracle::passes
