// The tree of a hierarchical query as one recursive query:
//   SELECT candidate columns, 1, [rank digits,] '/' || key || '/', root values
//     FROM (candidates) CONNECT_BY$ROW WHERE start with
//   UNION ALL
//   SELECT candidate columns, parent level + 1, [parent order || rank digits,]
//          parent ancestors || key || '/', values from the parent's
//     FROM CONNECT_BY$TREE CONNECT_BY$PARENT, (candidates) CONNECT_BY$ROW WHERE connect by
// The candidates view selects every column the block reads from its sources (CONNECT_BY$C1,
// ...), each row's rank in sibling order (CONNECT_BY$RANK) and, when CONNECT BY uses PRIOR, a
// number for the values under PRIOR (CONNECT_BY$KEY), over the sources joined by the join
// conditions. A row's place in the walk (CONNECT_BY$ORDER) is the ranks of its ancestors and
// its own, ten digits each: a parent sorts before its children, siblings by rank. A child whose
// key is in its parent's list of ancestors' keys closes a loop: ORA-01436, or with NOCYCLE it is
// left out.
#include "oracle/passes/HierarchyTree.h"

namespace oracle::passes::hierarchy {
namespace {

using ast::ExprKind;
using ast::ExprPtr;

ExprPtr Call(const char* function, std::vector<ExprPtr> args, SourcePos pos) {
    auto e = ast::MakeExpr(ExprKind::BuiltinCall, pos, function);
    e->args = std::move(args);
    ast::UpdateHeight(*e);
    return e;
}

// Ten digits of a row's rank: its step in the walk's order.
ExprPtr RankDigits(const std::string& source, SourcePos pos) {
    return Call("printf", List(Lit(ExprKind::String, "%010d", pos), Col(source, kRank, pos)), pos);
}

ExprPtr Slashed(ExprPtr before, SourcePos pos) {
    return Concat(List(std::move(before), Col(kRow, kKey, pos), Lit(ExprKind::String, "/", pos)));
}

std::unique_ptr<ast::Query> Candidates(TreeParts& parts, SourcePos pos) {
    ast::Select c;
    c.pos = pos;
    for (std::size_t k = 0; k < parts.columns.size(); ++k) {
        c.items.push_back(ast::SelectItem{std::move(parts.columns[k]), ColumnName(k), true});
    }
    auto rank = ast::MakeExpr(ExprKind::RowNumber, pos);
    rank->window = std::make_unique<ast::Window>();
    rank->window->orderBy = std::move(parts.siblings);
    ast::UpdateHeight(*rank);
    c.items.push_back(ast::SelectItem{std::move(rank), kRank, true});
    if (!parts.priorKeys.empty()) {
        auto key = ast::MakeExpr(ExprKind::BuiltinCall, pos, "dense_rank");
        key->window = std::make_unique<ast::Window>();
        for (auto& k : parts.priorKeys) {
            key->window->orderBy.push_back(ast::OrderItem{std::move(k)});
        }
        ast::UpdateHeight(*key);
        c.items.push_back(ast::SelectItem{std::move(key), kKey, true});
    }
    c.from = std::move(parts.from);
    c.where = ast::JoinConjuncts(std::move(parts.joins));
    auto q = std::make_unique<ast::Query>();
    q->pos = pos;
    q->branches.push_back(std::move(c));
    return q;
}

ast::TableRef View(const ast::Query& candidates) {
    ast::TableRef t;
    t.pos = candidates.pos;
    t.alias = kRow;
    t.subquery = ast::Clone(candidates);
    return t;
}

void Add(ast::Select& s, ExprPtr e, const std::string& name) {
    s.items.push_back(ast::SelectItem{std::move(e), name, true});
}

}  // namespace

std::string ColumnName(std::size_t index) {
    return "CONNECT_BY$C" + std::to_string(index + 1);
}

std::string CarriedName(std::size_t index) {
    return "CONNECT_BY$V" + std::to_string(index + 1);
}

ExprPtr Col(const std::string& source, const std::string& column, SourcePos pos) {
    auto e = ast::MakeExpr(ExprKind::Column, pos);
    e->names = {source, column};
    return e;
}

ExprPtr Lit(ExprKind kind, const char* text, SourcePos pos) {
    return ast::MakeExpr(kind, pos, text);
}

ExprPtr Concat(std::vector<ExprPtr> parts) {
    auto e = ast::MakeExpr(ExprKind::Binary, parts.front()->pos, "||");
    e->args = std::move(parts);
    ast::UpdateHeight(*e);
    return e;
}

ExprPtr Case(ExprPtr when, ExprPtr then, ExprPtr otherwise) {
    auto e = ast::MakeExpr(ExprKind::Case, when->pos);
    e->args = List(std::move(when), std::move(then), std::move(otherwise));
    e->caseElse = true;
    ast::UpdateHeight(*e);
    return e;
}

ExprPtr ClosesLoop(const std::string& tree, SourcePos pos) {
    auto key = Slashed(Lit(ExprKind::String, "/", pos), pos);
    return ast::MakeBinary(">",
                           Call("instr", List(Col(tree, kAncestors, pos), std::move(key)), pos),
                           Lit(ExprKind::Number, "0", pos));
}

std::unique_ptr<ast::Query> BuildTree(TreeParts parts, TreeOrder order, SourcePos pos) {
    const bool keyed = !parts.priorKeys.empty();
    const std::size_t columns = parts.columns.size();
    const auto candidates = Candidates(parts, pos);

    ast::Select root;
    root.pos = pos;
    ast::Select child;
    child.pos = pos;
    std::vector<std::string> names;
    for (std::size_t k = 0; k < columns; ++k) {
        names.push_back(ColumnName(k));
    }
    names.push_back(kRank);
    if (keyed) {
        names.push_back(kKey);
    }
    for (const auto& name : names) {
        Add(root, Col(kRow, name, pos), name);
        Add(child, Col(kRow, name, pos), name);
    }
    Add(root, Lit(ExprKind::Number, "1", pos), kLevel);
    ExprPtr level =
        ast::MakeBinary("+", Col(kParent, kLevel, pos), Lit(ExprKind::Number, "1", pos));
    if (keyed && !parts.noCycle) {
        level =
            Case(ClosesLoop(kParent, pos), Call("ora_connect_by_loop", {}, pos), std::move(level));
    }
    Add(child, std::move(level), kLevel);
    names.push_back(kLevel);
    if (order == TreeOrder::Walk) {
        Add(root, RankDigits(kRow, pos), kOrder);
        Add(child, Concat(List(Col(kParent, kOrder, pos), RankDigits(kRow, pos))), kOrder);
        names.push_back(kOrder);
    }
    if (keyed) {
        Add(root, Slashed(Lit(ExprKind::String, "/", pos), pos), kAncestors);
        Add(child, Slashed(Col(kParent, kAncestors, pos), pos), kAncestors);
        names.push_back(kAncestors);
    }
    for (std::size_t k = 0; k < parts.carried.size(); ++k) {
        Add(root, std::move(parts.carried[k].root), CarriedName(k));
        Add(child, std::move(parts.carried[k].step), CarriedName(k));
        names.push_back(CarriedName(k));
    }
    root.from.push_back(View(*candidates));
    root.where = std::move(parts.startWith);
    ast::TableRef parent;
    parent.pos = pos;
    parent.name = kTree;
    parent.alias = kParent;
    child.from.push_back(std::move(parent));
    child.from.push_back(View(*candidates));
    child.where = std::move(parts.connectBy);
    if (keyed && parts.noCycle) {
        auto open = ast::MakeExpr(ExprKind::Unary, pos, "NOT");
        open->args.push_back(ClosesLoop(kParent, pos));
        ast::UpdateHeight(*open);
        child.where = ast::MakeBinary("AND", std::move(child.where), std::move(open));
    }
    for (ast::Select* probe : parts.probes) {
        probe->from.push_back(View(*candidates));
    }

    auto tree = std::make_unique<ast::Query>();
    tree->pos = pos;
    tree->branches.push_back(std::move(root));
    tree->branches.push_back(std::move(child));
    tree->operators.push_back(ast::SetOperator::UnionAll);
    tree->recursiveName = kTree;
    tree->recursiveColumns = std::move(names);
    if (order != TreeOrder::None) {
        auto key = ast::MakeExpr(ExprKind::Column, pos);
        key->names = {order == TreeOrder::Walk ? kOrder : kLevel};
        tree->orderBy.push_back(ast::OrderItem{std::move(key)});
    }
    return tree;
}

}  // namespace oracle::passes::hierarchy
