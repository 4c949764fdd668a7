// Hierarchical queries (START WITH ... CONNECT BY) become recursive queries, as Oracle builds
// the hierarchy: the rows of the FROM sources joined by the join conditions (WHERE conditions
// that read two sources or mark an outer join) are the candidates; the START WITH rows are the
// roots; the children of a row are the candidates that satisfy CONNECT BY with PRIOR read on that
// row; the other WHERE conditions filter the rows of the finished hierarchy. Without an ORDER BY
// the rows come in the order of a depth-first walk, siblings in ORDER SIBLINGS BY order.
//
//   SELECT items FROM sources WHERE w START WITH s CONNECT BY c
// becomes
//   SELECT items' FROM (tree ORDER BY CONNECT_BY$ORDER) CONNECT_BY$H WHERE filters'
// where the tree is the recursive query HierarchyTree.cpp builds: the START WITH rows, then the
// children of the rows found so far. A row whose PRIOR values repeat those of an ancestor
// closes a loop: ORA-01436, or with NOCYCLE the row is left out and its parent has
// CONNECT_BY_ISCYCLE 1. Without PRIOR there is no loop to find, so CONNECT BY LEVEL <= n over DUAL
// gives n rows. PRIOR x, CONNECT_BY_ROOT x and SYS_CONNECT_BY_PATH(x, sep) in the query are values
// the tree carries from row to row (CONNECT_BY$V1, ...); CONNECT_BY_ISLEAF and CONNECT_BY_ISCYCLE
// look for a child row.
#include <map>

#include "oracle/ast/Walk.h"
#include "oracle/passes/Aggregates.h"
#include "oracle/passes/HierarchyTree.h"
#include "oracle/passes/Pass.h"
#include "oracle/passes/Sources.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

using namespace hierarchy;

const char* const kNoConnectBy = "ORA-01788: CONNECT BY clause required in this query block";

bool HasHierarchyNode(const Expr& root) {
    bool found = false;
    ast::ForEachNode(root, [&](const Expr& e) {
        found = found || e.kind == ExprKind::Hierarchy ||
                (e.kind == ExprKind::Unary && (e.text == "PRIOR" || e.text == "CONNECT_BY_ROOT")) ||
                (e.kind == ExprKind::BuiltinCall && e.text == "SYS_CONNECT_BY_PATH");
    });
    return found;
}

bool MarksOuterJoin(const Expr& root) {
    bool found = false;
    ast::ForEachNode(root, [&](const Expr& e) { found = found || e.outerJoin; });
    return found;
}

// Where an expression of the hierarchical block is evaluated: which source its columns read
// (`row`), which one PRIOR reads (`prior`, empty where PRIOR has no parent row to read), what
// LEVEL is (`levelOf`'s level plus `levelAdd`, or 1 without `levelOf`), and whether the
// pseudo-columns are the tree's (the block itself).
struct Binding {
    std::string row;
    std::string prior;
    std::string levelOf;
    int levelAdd = 0;
    bool block = false;
};

class Hierarchy {
  public:
    Hierarchy(ast::Query& q, ast::Select& s) : q_(q), s_(s) {
        for (const auto& t : s.from) {
            references_.push_back(t.Reference());
        }
    }

    void Rewrite() {
        for (const auto& item : s_.items) {
            if (item.expr->kind == ExprKind::Star) {
                throw DialectError("unsupported: * in a hierarchical query", item.expr->pos);
            }
        }
        const bool single = q_.branches.size() == 1;
        if (q_.orderSiblings && !single) {
            throw DialectError("ORA-30929: ORDER SIBLINGS BY clause not allowed here", q_.pos);
        }
        if (q_.orderSiblings) {
            parts_.siblings = SiblingKeys();
        }
        parts_.noCycle = s_.noCycle;
        const bool dual = s_.from.size() == 1 && !s_.from[0].subquery && s_.from[0].name == "DUAL";
        RowNumbersInConditions(dual);
        parts_.priorKeys = PriorOperands(*s_.connectBy);
        std::vector<ExprPtr> filters;
        for (auto& c : ast::SplitConjuncts(std::move(s_.where))) {
            const bool join = !HasHierarchyNode(*c) &&
                              (SourcesRead(s_, *c).sources.size() > 1 || MarksOuterJoin(*c));
            (join ? parts_.joins : filters).push_back(std::move(c));
        }
        const ExprPtr connectBy = std::move(s_.connectBy);
        connectBy_ = connectBy.get();
        BindBlock(filters, single);
        parts_.startWith = std::move(s_.startWith);
        if (parts_.startWith) {
            Bind(parts_.startWith, Binding{kRow, "", "", 0, false});
        }
        parts_.connectBy = ast::Clone(*connectBy);
        Bind(parts_.connectBy, Binding{kRow, kParent, kParent, 1, false});
        parts_.from = std::move(s_.from);

        // The tree hands its rows on in the walk's order, which the block around it takes over
        // (HoistInlineViewOrdering) unless it orders, groups or picks distinct rows itself.
        const bool walk = single && (q_.orderSiblings || q_.orderBy.empty()) && !s_.distinct &&
                          s_.groupBy.empty() && !HasAggregate(s_);
        if (walk || q_.orderSiblings) {
            q_.orderBy.clear();  // ORDER SIBLINGS BY lives on in the candidates' ranks
        }
        const TreeOrder order = !walk ? TreeOrder::None : dual ? TreeOrder::Chain : TreeOrder::Walk;
        ast::TableRef source;
        source.pos = s_.pos;
        source.alias = kHierarchy;
        source.subquery = BuildTree(std::move(parts_), order, s_.pos);
        s_.from.clear();
        s_.from.push_back(std::move(source));
        s_.where = ast::JoinConjuncts(std::move(filters));
        q_.orderSiblings = false;
    }

  private:
    // The block reads the tree's row: its columns, pseudo-columns and carried values.
    void BindBlock(std::vector<ExprPtr>& filters, bool single) {
        const Binding block{kHierarchy, "", kHierarchy, 0, true};
        for (auto& item : s_.items) {
            Bind(item.expr, block);
        }
        for (auto& f : filters) {
            Bind(f, block);
        }
        for (auto& g : s_.groupBy) {
            Bind(g, block);
        }
        if (s_.having) {
            Bind(s_.having, block);
        }
        if (!q_.orderSiblings && single) {
            for (auto& o : q_.orderBy) {
                if (!ItemNamed(*o.expr)) {
                    Bind(o.expr, block);
                }
            }
        }
    }

    // ORDER SIBLINGS BY keys as the candidates view computes them: a select item's alias is
    // its expression.
    std::vector<ast::OrderItem> SiblingKeys() {
        std::vector<ast::OrderItem> keys;
        for (auto& o : q_.orderBy) {
            ExprPtr key = ast::Clone(*o.expr);
            if (const ast::SelectItem* item = ItemNamed(*key)) {
                key = ast::Clone(*item->expr);
            }
            if (HasHierarchyNode(*key)) {
                throw DialectError("unsupported: ORDER SIBLINGS BY a hierarchical value", key->pos);
            }
            keys.push_back(ast::OrderItem{std::move(key), o.descending, o.nulls});
        }
        return keys;
    }

    const ast::SelectItem* ItemNamed(const Expr& e) const {
        if (e.kind != ExprKind::Column || e.names.size() != 1) {
            return nullptr;
        }
        for (const auto& item : s_.items) {
            if (item.hasAlias && item.alias == e.names[0]) {
                return &item;
            }
        }
        return nullptr;
    }

    // Over DUAL alone the hierarchy is one chain, so ROWNUM in CONNECT BY counts the rows
    // produced so far plus the candidate: its LEVEL (CONNECT BY ROWNUM <= n generates n rows).
    // Over other sources it depends on the order Oracle visits them; refused.
    void RowNumbersInConditions(bool dual) {
        for (ExprPtr* root : {&s_.connectBy, &s_.startWith}) {
            if (!*root) {
                continue;
            }
            ast::ForEachSlot(*root, [&](ExprPtr& e) {
                if (e->kind != ExprKind::Rownum) {
                    return;
                }
                if (!dual || root == &s_.startWith) {
                    throw DialectError("unsupported: ROWNUM in START WITH or CONNECT BY", e->pos);
                }
                e = ast::MakeExpr(ExprKind::Hierarchy, e->pos, "LEVEL");
            });
        }
    }

    static std::vector<ExprPtr> PriorOperands(const Expr& connectBy) {
        std::vector<ExprPtr> keys;
        ast::ForEachNode(connectBy, [&](const Expr& e) {
            if (e.kind == ExprKind::Unary && e.text == "PRIOR") {
                if (HasHierarchyNode(*e.args[0])) {
                    throw DialectError("unsupported: PRIOR of a hierarchical value", e.pos);
                }
                keys.push_back(ast::Clone(*e.args[0]));
            }
        });
        return keys;
    }

    // The candidates view's column for a column of the block's sources.
    std::string ColumnFor(const Expr& column) {
        std::string key;
        for (const auto& n : column.names) {
            key += n + ".";
        }
        key += column.kind == ExprKind::RowId ? "ROWID" : "";
        auto [it, added] = columnIndex_.emplace(key, parts_.columns.size());
        if (added) {
            parts_.columns.push_back(ast::CopyLeaf(column));
        }
        return ColumnName(it->second);
    }

    bool OfBlock(const Expr& column, bool nested, const std::vector<std::string>& shadowed) const {
        if (column.names.size() == 1 && column.kind == ExprKind::Column) {
            return !nested;
        }
        const std::string& qualifier = column.names.front();
        for (const auto& s : shadowed) {
            if (s == qualifier) {
                return false;
            }
        }
        for (const auto& r : references_) {
            if (r == qualifier) {
                return true;
            }
        }
        return false;
    }

    ExprPtr Level(const Binding& b, SourcePos pos) const {
        if (b.levelOf.empty()) {
            return Lit(ExprKind::Number, "1", pos);
        }
        auto level = Col(b.levelOf, kLevel, pos);
        if (b.levelAdd == 0) {
            return level;
        }
        return ast::MakeBinary("+", std::move(level), Lit(ExprKind::Number, "1", pos));
    }

    // A value the tree carries, as the block reads it.
    ExprPtr CarriedValue(ExprPtr root, ExprPtr step, SourcePos pos) {
        parts_.carried.push_back(Carried{std::move(root), std::move(step)});
        return Col(kHierarchy, CarriedName(parts_.carried.size() - 1), pos);
    }

    // The parent's value of the carried value about to be added.
    ExprPtr ParentsCarried(SourcePos pos) const {
        return Col(kParent, CarriedName(parts_.carried.size()), pos);
    }

    ExprPtr Rebound(const Expr& e, const Binding& b) {
        ExprPtr copy = ast::Clone(e);
        Bind(copy, b);
        return copy;
    }

    void Bind(ExprPtr& e, const Binding& b) { Bind(e, b, false, {}); }

    void Bind(ExprPtr& e, const Binding& b, bool nested, const std::vector<std::string>& shadowed) {
        const SourcePos pos = e->pos;
        if ((e->kind == ExprKind::Column || e->kind == ExprKind::RowId) && !e->names.empty()) {
            if (OfBlock(*e, nested, shadowed)) {
                e = Col(b.row, ColumnFor(*e), pos);
            }
            return;
        }
        if (nested) {
            BindChildren(*e, b, nested, shadowed);
            return;
        }
        const Binding onRoot{kRow, "", "", 0, false};
        const Binding onRow{kRow, "", kParent, 1, false};
        const Binding onParent{kParent, "", kParent, 0, false};
        if (e->kind == ExprKind::Unary && e->text == "PRIOR") {
            if (!b.prior.empty()) {
                ExprPtr operand = std::move(e->args[0]);
                Bind(operand, Binding{b.prior, "", b.prior, 0, false});
                e = std::move(operand);
            } else if (b.block) {
                e = CarriedValue(Lit(ExprKind::Null, "", pos), Rebound(*e->args[0], onParent), pos);
            } else {
                throw DialectError("unsupported: PRIOR here", pos);
            }
            return;
        }
        if (e->kind == ExprKind::Unary && e->text == "CONNECT_BY_ROOT") {
            RequireBlock(b, pos);
            e = CarriedValue(Rebound(*e->args[0], onRoot), ParentsCarried(pos), pos);
            return;
        }
        if (e->kind == ExprKind::BuiltinCall && e->text == "SYS_CONNECT_BY_PATH") {
            RequireBlock(b, pos);
            auto root = Concat(List(Rebound(*e->args[1], onRoot), Rebound(*e->args[0], onRoot)));
            auto step = Concat(List(ParentsCarried(pos), Rebound(*e->args[1], onRow),
                                    Rebound(*e->args[0], onRow)));
            e = CarriedValue(std::move(root), std::move(step), pos);
            return;
        }
        if (e->kind == ExprKind::Hierarchy) {
            if (e->text == "LEVEL") {
                e = Level(b, pos);
                return;
            }
            RequireBlock(b, pos);
            const bool leaf = e->text == "CONNECT_BY_ISLEAF";
            if (!leaf && !parts_.noCycle) {
                throw DialectError(
                    "ORA-30930: NOCYCLE keyword is required with CONNECT_BY_ISCYCLE pseudocolumn",
                    pos);
            }
            e = ChildTest(leaf, pos);
            return;
        }
        BindChildren(*e, b, nested, shadowed);
    }

    static void RequireBlock(const Binding& b, SourcePos pos) {
        if (!b.block) {
            throw DialectError("unsupported: hierarchical value in START WITH or CONNECT BY", pos);
        }
    }

    void BindChildren(Expr& e, const Binding& b, bool nested,
                      const std::vector<std::string>& shadowed) {
        for (auto& a : e.args) {
            Bind(a, b, nested, shadowed);
        }
        if (e.window) {
            ast::ForEachWindowSlot(*e.window,
                                   [&](ExprPtr& slot) { Bind(slot, b, nested, shadowed); });
        }
        if (e.query) {
            BindQuery(*e.query, b, shadowed);
        }
        ast::UpdateHeight(e);
    }

    // Columns of the block read by a nested query (correlated), unless a source of the nested
    // query takes their qualifier.
    void BindQuery(ast::Query& q, const Binding& b, std::vector<std::string> shadowed) {
        for (auto& branch : q.branches) {
            std::vector<std::string> inner = shadowed;
            for (auto& t : branch.from) {
                inner.push_back(t.Reference());
            }
            for (auto& t : branch.from) {
                if (t.subquery) {
                    BindQuery(*t.subquery, b, inner);
                }
            }
            ast::ForEachExprRoot(branch, [&](ExprPtr& root) { Bind(root, b, true, inner); });
        }
    }

    // CONNECT_BY_ISLEAF: 1 unless a candidate is a child of the row; CONNECT_BY_ISCYCLE: 1 when
    // a child of the row closes a loop.
    ExprPtr ChildTest(bool leaf, SourcePos pos) {
        if (!leaf && parts_.priorKeys.empty()) {
            return Lit(ExprKind::Number, "0", pos);  // without PRIOR no row closes a loop
        }
        ExprPtr condition = Rebound(*connectBy_, Binding{kRow, kHierarchy, kHierarchy, 1, false});
        if (!leaf) {
            condition = ast::MakeBinary("AND", std::move(condition), ClosesLoop(kHierarchy, pos));
        }
        auto exists = ast::MakeExpr(ExprKind::Exists, pos);
        exists->query = std::make_unique<ast::Query>();
        exists->query->pos = pos;
        ast::Select probe;
        probe.pos = pos;
        probe.items.push_back(ast::SelectItem{Lit(ExprKind::Number, "1", pos), "1", true});
        probe.where = std::move(condition);
        exists->query->branches.push_back(std::move(probe));
        parts_.probes.push_back(&exists->query->branches.front());
        ast::UpdateHeight(*exists);
        return Case(std::move(exists), Lit(ExprKind::Number, leaf ? "0" : "1", pos),
                    Lit(ExprKind::Number, leaf ? "1" : "0", pos));
    }

    ast::Query& q_;
    ast::Select& s_;
    std::vector<std::string> references_;  // the block's sources as its columns name them
    std::map<std::string, std::size_t> columnIndex_;
    TreeParts parts_;
    const Expr* connectBy_ = nullptr;  // as written, for the child tests
};

// Pseudo-columns and PRIOR outside a hierarchical query block.
void RefuseHierarchicalValues(const Expr& root) {
    ast::ForEachNode(root, [](const Expr& e) {
        if (e.kind == ExprKind::BuiltinCall && e.text == "SYS_CONNECT_BY_PATH") {
            throw DialectError("ORA-30002: SYS_CONNECT_BY_PATH function is not allowed here",
                               e.pos);
        }
        const bool pseudo =
            e.kind == ExprKind::Hierarchy ||
            (e.kind == ExprKind::Unary && (e.text == "PRIOR" || e.text == "CONNECT_BY_ROOT"));
        if (pseudo) {
            throw DialectError(kNoConnectBy, e.pos);
        }
    });
}

}  // namespace

void ConnectByToRecursiveQueries(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        bool hierarchical = false;
        for (auto& branch : q.branches) {
            if (branch.connectBy) {
                hierarchical = true;
                Hierarchy(q, branch).Rewrite();
            } else {
                ast::ForEachExprRoot(branch,
                                     [](ExprPtr& root) { RefuseHierarchicalValues(*root); });
            }
        }
        if (q.orderSiblings) {
            throw DialectError("ORA-30929: ORDER SIBLINGS BY clause not allowed here", q.pos);
        }
        if (!hierarchical) {
            for (auto& o : q.orderBy) {
                RefuseHierarchicalValues(*o.expr);
            }
        }
    });
}

}  // namespace oracle::passes
