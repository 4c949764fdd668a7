// Deep copies of queries and expressions, field by field.
#include "oracle/ast/Query.h"

namespace oracle::ast {
namespace {

std::vector<ExprPtr> CloneAll(const std::vector<ExprPtr>& list) {
    std::vector<ExprPtr> out;
    out.reserve(list.size());
    for (const auto& e : list) {
        out.push_back(Clone(*e));
    }
    return out;
}

ExprPtr CloneOrNull(const ExprPtr& e) {
    return e ? Clone(*e) : nullptr;
}

std::vector<OrderItem> CloneOrder(const std::vector<OrderItem>& items) {
    std::vector<OrderItem> out;
    for (const auto& o : items) {
        out.push_back(OrderItem{Clone(*o.expr), o.descending, o.nulls});
    }
    return out;
}

FrameBound CloneBound(const FrameBound& b) {
    return FrameBound{b.kind, CloneOrNull(b.offset)};
}

TableRef CloneSource(const TableRef& t) {
    TableRef out;
    out.pos = t.pos;
    out.schema = t.schema;
    out.name = t.name;
    out.subquery = t.subquery ? Clone(*t.subquery) : nullptr;
    out.alias = t.alias;
    out.join = t.join;
    out.explicitJoin = t.explicitJoin;
    out.on = CloneAll(t.on);
    return out;
}

Select CloneSelect(const Select& s) {
    Select out;
    out.pos = s.pos;
    out.distinct = s.distinct;
    for (const auto& item : s.items) {
        out.items.push_back(SelectItem{Clone(*item.expr), item.alias, item.hasAlias, item.hidden});
    }
    for (const auto& t : s.from) {
        out.from.push_back(CloneSource(t));
    }
    out.where = CloneOrNull(s.where);
    out.groupBy = CloneAll(s.groupBy);
    out.having = CloneOrNull(s.having);
    out.limit = CloneOrNull(s.limit);
    out.fixedJoinOrder = s.fixedJoinOrder;
    out.startWith = CloneOrNull(s.startWith);
    out.connectBy = CloneOrNull(s.connectBy);
    out.noCycle = s.noCycle;
    return out;
}

}  // namespace

ExprPtr Clone(const Expr& e) {
    auto out = std::make_unique<Expr>(e.kind, e.pos);
    out->names = e.names;
    out->text = e.text;
    out->args = CloneAll(e.args);
    out->query = e.query ? Clone(*e.query) : nullptr;
    out->bindIndex = e.bindIndex;
    out->height = e.height;
    out->negated = e.negated;
    out->outerJoin = e.outerJoin;
    out->caseOperand = e.caseOperand;
    out->caseElse = e.caseElse;
    out->blankPadded = e.blankPadded;
    out->distinct = e.distinct;
    if (e.window) {
        out->window = std::make_unique<Window>();
        out->window->partitionBy = CloneAll(e.window->partitionBy);
        out->window->orderBy = CloneOrder(e.window->orderBy);
        out->window->frameUnits = e.window->frameUnits;
        out->window->frameStart = CloneBound(e.window->frameStart);
        out->window->frameEnd = CloneBound(e.window->frameEnd);
    }
    return out;
}

std::unique_ptr<Query> Clone(const Query& query) {
    auto out = std::make_unique<Query>();
    out->pos = query.pos;
    for (const auto& named : query.with) {
        out->with.push_back(NamedQuery{named.pos, named.name, named.columns, Clone(*named.query)});
    }
    for (const auto& b : query.branches) {
        out->branches.push_back(CloneSelect(b));
    }
    out->operators = query.operators;
    out->orderBy = CloneOrder(query.orderBy);
    out->orderSiblings = query.orderSiblings;
    out->recursiveName = query.recursiveName;
    out->recursiveColumns = query.recursiveColumns;
    out->height = query.height;
    return out;
}

}  // namespace oracle::ast
