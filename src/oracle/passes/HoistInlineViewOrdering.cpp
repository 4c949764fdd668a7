// SELECT ... FROM (SELECT ... ORDER BY K) WHERE ...: Oracle hands the rows on in the view's
// order when the outer query has no ORDER BY of its own; SQLite promises nothing for a
// subquery's order. So the ordering moves to the outer query, naming the view's result column
// that carries each key. A key that is no result column of the view becomes a hidden one; ROWNUM
// of the outer block numbers the rows in that order.
#include <algorithm>
#include <cstdlib>

#include "oracle/ast/Walk.h"
#include "oracle/passes/Aggregates.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;

// The same value written the same way. A negation, DISTINCT or an OVER clause makes another
// value of the same words (COUNT(x) is not COUNT(DISTINCT x)); windows and subqueries are never
// taken for the same, which costs at most a hidden column computing the key again.
bool SameExpr(const Expr& a, const Expr& b) {
    if (a.kind != b.kind || a.names != b.names || a.text != b.text ||
        a.args.size() != b.args.size() || a.query || b.query || a.window || b.window ||
        a.negated != b.negated || a.distinct != b.distinct || a.bindIndex != b.bindIndex ||
        a.outerJoin != b.outerJoin || a.caseOperand != b.caseOperand || a.caseElse != b.caseElse) {
        return false;
    }
    for (std::size_t k = 0; k < a.args.size(); ++k) {
        if (!SameExpr(*a.args[k], *b.args[k])) {
            return false;
        }
    }
    return true;
}

// The view's result column that carries the ordering key, or empty.
std::string ResultColumnFor(const ast::Query& view, const Expr& key) {
    const auto& items = view.branches.front().items;
    if (key.kind == ExprKind::Number) {
        const long k = std::strtol(key.text.c_str(), nullptr, 10);
        const bool inRange = k >= 1 && static_cast<std::size_t>(k) <= items.size();
        return inRange && items[k - 1].expr->kind != ExprKind::Star ? items[k - 1].alias : "";
    }
    for (const auto& item : items) {
        if (item.expr->kind != ExprKind::Star &&
            (SameExpr(*item.expr, key) || (key.kind == ExprKind::Column && key.names.size() == 1 &&
                                           key.names[0] == item.alias))) {
            return item.alias;
        }
    }
    // A column of a source that the view passes on whole with * or T.*.
    if (key.kind == ExprKind::Column && view.branches.size() == 1) {
        for (const auto& item : items) {
            const auto& star = *item.expr;
            if (star.kind == ExprKind::Star &&
                (star.names.empty() || (key.names.size() == 2 && star.names[0] == key.names[0]))) {
                return key.names.back();
            }
        }
    }
    return "";
}

// The view's result columns as the outer block's * sees them: every item but the hidden ones,
// or nothing when the view passes a source on whole with * (its columns are not known here).
std::vector<const ast::SelectItem*> VisibleItems(const ast::Select& view) {
    std::vector<const ast::SelectItem*> visible;
    for (const auto& item : view.items) {
        if (item.expr->kind == ExprKind::Star) {
            return {};
        }
        if (!item.hidden) {
            visible.push_back(&item);
        }
    }
    return visible;
}

// An ordering key the view does not return: it becomes a hidden result column of the view, and
// the outer block's * is spelt out as the view's own columns so that the key stays out of the
// result. Refused when the view is DISTINCT (a further column would change its rows) or passes
// a source on whole with *.
std::string AddHiddenColumn(ast::Select& outer, ast::Select& view, ast::ExprPtr key,
                            std::size_t index) {
    const std::vector<const ast::SelectItem*> visible = VisibleItems(view);
    if (view.distinct || visible.empty()) {
        throw DialectError("unsupported: ORDER BY of an inline view on a value it does not return",
                           key->pos);
    }
    const std::string& reference = outer.from.front().Reference();
    std::vector<ast::SelectItem> items;
    for (auto& item : outer.items) {
        if (item.expr->kind != ExprKind::Star) {
            items.push_back(std::move(item));
            continue;
        }
        for (const ast::SelectItem* column : visible) {
            ast::SelectItem spelt;
            spelt.expr = ast::MakeExpr(ExprKind::Column, item.expr->pos);
            if (!reference.empty()) {
                spelt.expr->names.push_back(reference);
            }
            spelt.expr->names.push_back(column->alias);
            spelt.alias = column->alias;
            spelt.hasAlias = true;
            items.push_back(std::move(spelt));
        }
    }
    outer.items = std::move(items);
    ast::SelectItem hidden;
    hidden.alias = "order key " + std::to_string(index + 1);
    hidden.expr = std::move(key);
    hidden.hasAlias = true;
    hidden.hidden = true;
    view.items.push_back(std::move(hidden));
    return view.items.back().alias;
}

// ROWNUM of the outer block counts the rows in the order they come from the view.
void NumberInOrder(ast::Select& s, const std::vector<ast::OrderItem>& order) {
    ast::ForEachExprRoot(s, [&](ast::ExprPtr& root) {
        ast::ForEachSlot(root, [&](ast::ExprPtr& slot) {
            if (slot->kind != ExprKind::RowNumber) {
                return;
            }
            slot->window = std::make_unique<ast::Window>();
            for (const auto& o : order) {
                ast::OrderItem key;
                key.expr = ast::CopyLeaf(*o.expr);
                key.descending = o.descending;
                key.nulls = o.nulls;
                slot->window->orderBy.push_back(std::move(key));
            }
        });
    });
}

void Hoist(ast::Query& q) {
    if (q.branches.size() != 1 || !q.orderBy.empty()) {
        return;
    }
    ast::Select& s = q.branches.front();
    if (s.from.size() != 1 || !s.from[0].subquery || s.from[0].subquery->orderBy.empty() ||
        s.distinct || !s.groupBy.empty() || HasAggregate(s) || HasWindow(s)) {
        return;
    }
    ast::TableRef& source = s.from[0];
    ast::Query& view = *source.subquery;
    // A view that limits its rows keeps its ordering, which chooses them; the outer block
    // repeats it.
    const bool limited = view.branches.front().limit != nullptr;
    std::vector<ast::OrderItem> hoisted;
    for (std::size_t k = 0; k < view.orderBy.size(); ++k) {
        auto& o = view.orderBy[k];
        std::string column = ResultColumnFor(view, *o.expr);
        if (column.empty()) {
            if (view.branches.size() != 1 || (limited && o.expr->kind != ExprKind::Column)) {
                throw DialectError(
                    "unsupported: ORDER BY of an inline view on a value it does not return",
                    o.expr->pos);
            }
            column = AddHiddenColumn(s, view.branches.front(),
                                     limited ? ast::CopyLeaf(*o.expr) : std::move(o.expr), k);
        }
        ast::OrderItem moved;
        moved.expr = ast::MakeExpr(ExprKind::Column, o.expr ? o.expr->pos : source.pos);
        if (!source.alias.empty()) {
            moved.expr->names.push_back(source.alias);
        }
        moved.expr->names.push_back(std::move(column));
        moved.descending = o.descending;
        moved.nulls = o.nulls;
        hoisted.push_back(std::move(moved));
    }
    if (!limited) {
        view.orderBy.clear();
    }
    NumberInOrder(s, hoisted);
    q.orderBy = std::move(hoisted);
}

}  // namespace

void HoistInlineViewOrdering(ast::Program& program) {
    // Inner queries come first, so an ordering hoisted out of a nested view can move on again.
    ast::ForEachQuery(program, Hoist);
}

}  // namespace oracle::passes
