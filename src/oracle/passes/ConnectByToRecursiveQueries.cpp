// Hierarchical queries (START WITH ... CONNECT BY) become recursive queries, as Oracle builds
// the hierarchy: the rows of the FROM sources joined by the join conditions (WHERE conditions
// that read two sources) are the candidates; the START WITH rows are the roots; the children of
// a row are the candidates that satisfy CONNECT BY with PRIOR read on that row; the other WHERE
// conditions filter the rows of the finished hierarchy. Without an ORDER BY the rows come in
// the order of a depth-first walk, siblings in ORDER SIBLINGS BY order.
//
//   SELECT items FROM sources WHERE w START WITH s CONNECT BY c
// becomes
//   SELECT items' FROM (tree ORDER BY CONNECT_BY$ORDER) CONNECT_BY$H WHERE filters'
// where the tree is the recursive query
//   SELECT row columns, 1 AS LEVEL, root values...  FROM (candidates) row WHERE s
//   UNION ALL
//   SELECT row columns, parent LEVEL + 1, ... FROM tree parent, (candidates) row WHERE c'
// and the candidates view selects every column the query reads from the sources (as
// CONNECT_BY$C1, ...), each row's rank in sibling order (CONNECT_BY$RANK) and, when CONNECT BY
// uses PRIOR, a number for the values under PRIOR (CONNECT_BY$KEY). A row's place in the walk is
// the ranks of its ancestors and its own, ten digits each (CONNECT_BY$ORDER): a parent sorts
// before its children, siblings by rank. A row whose PRIOR values repeat those of an ancestor
// closes a loop (its key is in the ancestors' list CONNECT_BY$ANCESTORS): ORA-01436, or with
// NOCYCLE the row is left out and its parent has CONNECT_BY_ISCYCLE 1. Without PRIOR there is
// no loop to find, so CONNECT BY LEVEL <= n over DUAL gives n rows. PRIOR x, CONNECT_BY_ROOT x
// and SYS_CONNECT_BY_PATH(x, sep) in the query are values the tree carries from row to row
// (CONNECT_BY$V1, ...); CONNECT_BY_ISLEAF and CONNECT_BY_ISCYCLE look for a child row.
#include <map>

#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"
#include "oracle/passes/Sources.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

constexpr const char* kTree = "CONNECT_BY$TREE";
constexpr const char* kHierarchy = "CONNECT_BY$H";
constexpr const char* kRow = "CONNECT_BY$ROW";
constexpr const char* kParent = "CONNECT_BY$PARENT";
constexpr const char* kRank = "CONNECT_BY$RANK";
constexpr const char* kKey = "CONNECT_BY$KEY";
constexpr const char* kLevel = "CONNECT_BY$LEVEL";
constexpr const char* kOrder = "CONNECT_BY$ORDER";
constexpr const char* kAncestors = "CONNECT_BY$ANCESTORS";

const char* const kNoConnectBy = "ORA-01788: CONNECT BY clause required in this query block";

ExprPtr Col(const std::string& source, const std::string& column, SourcePos pos) {
    auto e = ast::MakeExpr(ExprKind::Column, pos);
    e->names = {source, column};
    return e;
}

ExprPtr Call(const char* function, std::vector<ExprPtr> args, SourcePos pos) {
    auto e = ast::MakeExpr(ExprKind::BuiltinCall, pos, function);
    e->args = std::move(args);
    ast::UpdateHeight(*e);
    return e;
}

ExprPtr Concat(std::vector<ExprPtr> parts) {
    auto e = ast::MakeExpr(ExprKind::Binary, parts.front()->pos, "||");
    e->args = std::move(parts);
    ast::UpdateHeight(*e);
    return e;
}

ExprPtr Lit(ExprKind kind, const char* text, SourcePos pos) {
    return ast::MakeExpr(kind, pos, text);
}

template <typename... T>
std::vector<ExprPtr> List(T... e) {
    std::vector<ExprPtr> out;
    (out.push_back(std::move(e)), ...);
    return out;
}

// Ten digits of a row's rank: its step in the walk's order.
ExprPtr RankDigits(const std::string& source, SourcePos pos) {
    return Call("printf", List(Lit(ExprKind::String, "%010d", pos), Col(source, kRank, pos)), pos);
}

// '/' || key || '/' is in the ancestors' list: the row repeats an ancestor's PRIOR values.
ExprPtr ClosesLoop(const std::string& tree, SourcePos pos) {
    auto key = Concat(List(Lit(ExprKind::String, "/", pos), Col(kRow, kKey, pos),
                           Lit(ExprKind::String, "/", pos)));
    return ast::MakeBinary(">",
                           Call("instr", List(Col(tree, kAncestors, pos), std::move(key)), pos),
                           Lit(ExprKind::Number, "0", pos));
}

ExprPtr Case(ExprPtr when, ExprPtr then, ExprPtr otherwise) {
    auto e = ast::MakeExpr(ExprKind::Case, when->pos);
    e->args = List(std::move(when), std::move(then), std::move(otherwise));
    e->caseElse = true;
    ast::UpdateHeight(*e);
    return e;
}

bool HasHierarchyNode(const Expr& root) {
    bool found = false;
    ast::ForEachNode(root, [&](const Expr& e) {
        found = found || e.kind == ExprKind::Hierarchy ||
                (e.kind == ExprKind::Unary && (e.text == "PRIOR" || e.text == "CONNECT_BY_ROOT")) ||
                (e.kind == ExprKind::BuiltinCall && e.text == "SYS_CONNECT_BY_PATH");
    });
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
        noCycle_ = s_.noCycle;
        if (q_.orderSiblings && !single) {
            throw DialectError("ORA-30929: ORDER SIBLINGS BY clause not allowed here", q_.pos);
        }
        std::vector<ast::OrderItem> siblings;
        if (q_.orderSiblings) {
            siblings = SiblingKeys();
        }
        RowNumbersInConditions();
        priorKeys_ = PriorOperands(*s_.connectBy);
        std::vector<ExprPtr> joins;
        std::vector<ExprPtr> filters;
        for (auto& c : ast::SplitConjuncts(std::move(s_.where))) {
            const bool join = !HasHierarchyNode(*c) && SourcesRead(s_, *c).sources.size() > 1;
            (join ? joins : filters).push_back(std::move(c));
        }
        const ExprPtr connectBy = std::move(s_.connectBy);
        ExprPtr startWith = std::move(s_.startWith);
        connectBy_ = connectBy.get();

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
                if (!NamesItem(*o.expr)) {
                    Bind(o.expr, block);
                }
            }
        }
        if (startWith) {
            Bind(startWith, Binding{kRow, "", "", 0, false});
        }
        ExprPtr step = ast::Clone(*connectBy);
        Bind(step, Binding{kRow, kParent, kParent, 1, false});

        auto tree = Tree(std::move(startWith), std::move(step), joins, std::move(siblings));
        // The tree hands its rows on in the walk's order, which the block around it takes over
        // (HoistInlineViewOrdering) unless it orders, groups or picks distinct rows itself.
        if (single && (q_.orderSiblings || q_.orderBy.empty())) {
            auto key = ast::MakeExpr(ExprKind::Column, s_.pos);
            key->names = {kOrder};
            tree->orderBy.push_back(ast::OrderItem{std::move(key)});
            q_.orderBy.clear();
        }
        ast::TableRef source;
        source.pos = s_.pos;
        source.alias = kHierarchy;
        source.subquery = std::move(tree);
        s_.from.clear();
        s_.from.push_back(std::move(source));
        s_.where = ast::JoinConjuncts(std::move(filters));
        q_.orderSiblings = false;
    }

  private:
    struct Carried {
        ExprPtr root;  // its value on a root row
        ExprPtr step;  // its value on a child row, from the parent's (CONNECT_BY$PARENT)
    };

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

    bool NamesItem(const Expr& e) const { return ItemNamed(e) != nullptr; }

    // Over DUAL alone the hierarchy is one chain, so ROWNUM in CONNECT BY counts the rows
    // produced so far plus the candidate: its LEVEL (CONNECT BY ROWNUM <= n generates n rows).
    // Over other sources it depends on the order Oracle visits them; refused.
    void RowNumbersInConditions() {
        const bool dual = s_.from.size() == 1 && !s_.from[0].subquery && s_.from[0].name == "DUAL";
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
        auto [it, added] = columnIndex_.emplace(key, columns_.size());
        if (added) {
            columns_.push_back(ast::CopyLeaf(column));
        }
        return "CONNECT_BY$C" + std::to_string(it->second + 1);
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

    // A value the tree carries: a column of the tree named CONNECT_BY$V<n>.
    ExprPtr CarriedValue(ExprPtr root, ExprPtr step, SourcePos pos) {
        carried_.push_back(Carried{std::move(root), std::move(step)});
        return Col(kHierarchy, "CONNECT_BY$V" + std::to_string(carried_.size()), pos);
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
            const auto index = carried_.size() + 1;
            e = CarriedValue(Rebound(*e->args[0], onRoot),
                             Col(kParent, "CONNECT_BY$V" + std::to_string(index), pos), pos);
            return;
        }
        if (e->kind == ExprKind::BuiltinCall && e->text == "SYS_CONNECT_BY_PATH") {
            RequireBlock(b, pos);
            const auto index = carried_.size() + 1;
            auto root = Concat(List(Rebound(*e->args[1], onRoot), Rebound(*e->args[0], onRoot)));
            auto step = Concat(List(Col(kParent, "CONNECT_BY$V" + std::to_string(index), pos),
                                    Rebound(*e->args[1], onRow), Rebound(*e->args[0], onRow)));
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
            if (!leaf && !noCycle_) {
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
        if (!leaf && priorKeys_.empty()) {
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
        probes_.push_back(&exists->query->branches.front());
        ast::UpdateHeight(*exists);
        return Case(std::move(exists), Lit(ExprKind::Number, leaf ? "0" : "1", pos),
                    Lit(ExprKind::Number, leaf ? "1" : "0", pos));
    }

    // The candidates: every column the block reads from its sources, the rank in sibling order
    // and the number of the PRIOR values, over the sources joined by the join conditions.
    std::unique_ptr<ast::Query> Candidates(std::vector<ast::TableRef> from,
                                           std::vector<ExprPtr> joins,
                                           std::vector<ast::OrderItem> siblings) {
        ast::Select c;
        c.pos = s_.pos;
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            c.items.push_back(ast::SelectItem{std::move(columns_[k]),
                                              "CONNECT_BY$C" + std::to_string(k + 1), true});
        }
        auto rank = ast::MakeExpr(ExprKind::RowNumber, s_.pos);
        rank->window = std::make_unique<ast::Window>();
        rank->window->orderBy = std::move(siblings);
        c.items.push_back(ast::SelectItem{std::move(rank), kRank, true});
        if (!priorKeys_.empty()) {
            auto key = ast::MakeExpr(ExprKind::BuiltinCall, s_.pos, "dense_rank");
            key->window = std::make_unique<ast::Window>();
            for (auto& k : priorKeys_) {
                key->window->orderBy.push_back(ast::OrderItem{std::move(k)});
            }
            ast::UpdateHeight(*key);
            c.items.push_back(ast::SelectItem{std::move(key), kKey, true});
        }
        c.from = std::move(from);
        c.where = ast::JoinConjuncts(std::move(joins));
        auto q = std::make_unique<ast::Query>();
        q->pos = s_.pos;
        q->branches.push_back(std::move(c));
        return q;
    }

    static ast::TableRef View(const ast::Query& candidates) {
        ast::TableRef t;
        t.pos = candidates.pos;
        t.alias = kRow;
        t.subquery = ast::Clone(candidates);
        return t;
    }

    // The tree's columns, in the order of its branches' items.
    std::vector<std::string> TreeColumns() const {
        std::vector<std::string> names;
        for (std::size_t k = 0; k < columnCount_; ++k) {
            names.push_back("CONNECT_BY$C" + std::to_string(k + 1));
        }
        names.push_back(kRank);
        if (hasKey_) {
            names.push_back(kKey);
        }
        for (const char* n : {kLevel, kOrder}) {
            names.push_back(n);
        }
        if (hasKey_) {
            names.push_back(kAncestors);
        }
        for (std::size_t k = 0; k < carried_.size(); ++k) {
            names.push_back("CONNECT_BY$V" + std::to_string(k + 1));
        }
        return names;
    }

    std::unique_ptr<ast::Query> Tree(ExprPtr startWith, ExprPtr step, std::vector<ExprPtr>& joins,
                                     std::vector<ast::OrderItem> siblings) {
        const SourcePos pos = s_.pos;
        columnCount_ = columns_.size();
        hasKey_ = !priorKeys_.empty();
        const auto candidates =
            Candidates(std::move(s_.from), std::move(joins), std::move(siblings));
        const std::vector<std::string> names = TreeColumns();

        ast::Select root;
        root.pos = pos;
        ast::Select child;
        child.pos = pos;
        for (std::size_t k = 0; k < columnCount_ + 1 + (hasKey_ ? 1 : 0); ++k) {
            root.items.push_back(ast::SelectItem{Col(kRow, names[k], pos), names[k], true});
            child.items.push_back(ast::SelectItem{Col(kRow, names[k], pos), names[k], true});
        }
        const auto add = [&](ast::Select& s, ExprPtr e, const char* name) {
            s.items.push_back(ast::SelectItem{std::move(e), name, true});
        };
        add(root, Lit(ExprKind::Number, "1", pos), kLevel);
        ExprPtr level =
            ast::MakeBinary("+", Col(kParent, kLevel, pos), Lit(ExprKind::Number, "1", pos));
        if (hasKey_ && !noCycle_) {
            level = Case(ClosesLoop(kParent, pos), Call("ora_connect_by_loop", {}, pos),
                         std::move(level));
        }
        add(child, std::move(level), kLevel);
        add(root, RankDigits(kRow, pos), kOrder);
        add(child, Concat(List(Col(kParent, kOrder, pos), RankDigits(kRow, pos))), kOrder);
        if (hasKey_) {
            add(root,
                Concat(List(Lit(ExprKind::String, "/", pos), Col(kRow, kKey, pos),
                            Lit(ExprKind::String, "/", pos))),
                kAncestors);
            add(child,
                Concat(List(Col(kParent, kAncestors, pos), Col(kRow, kKey, pos),
                            Lit(ExprKind::String, "/", pos))),
                kAncestors);
        }
        for (std::size_t k = 0; k < carried_.size(); ++k) {
            const std::string name = "CONNECT_BY$V" + std::to_string(k + 1);
            root.items.push_back(ast::SelectItem{std::move(carried_[k].root), name, true});
            child.items.push_back(ast::SelectItem{std::move(carried_[k].step), name, true});
        }
        root.from.push_back(View(*candidates));
        root.where = std::move(startWith);
        ast::TableRef parent;
        parent.pos = pos;
        parent.name = kTree;
        parent.alias = kParent;
        child.from.push_back(std::move(parent));
        child.from.push_back(View(*candidates));
        child.where = std::move(step);
        if (hasKey_ && noCycle_) {
            auto open = ast::MakeExpr(ExprKind::Unary, pos, "NOT");
            open->args.push_back(ClosesLoop(kParent, pos));
            ast::UpdateHeight(*open);
            child.where = ast::MakeBinary("AND", std::move(child.where), std::move(open));
        }
        for (ast::Select* probe : probes_) {
            probe->from.push_back(View(*candidates));
        }

        auto tree = std::make_unique<ast::Query>();
        tree->pos = pos;
        tree->branches.push_back(std::move(root));
        tree->branches.push_back(std::move(child));
        tree->operators.push_back(ast::SetOperator::UnionAll);
        tree->recursiveName = kTree;
        tree->recursiveColumns = names;
        return tree;
    }

    ast::Query& q_;
    ast::Select& s_;
    std::vector<std::string> references_;
    std::vector<ExprPtr> columns_;
    std::map<std::string, std::size_t> columnIndex_;
    std::vector<ExprPtr> priorKeys_;
    std::vector<Carried> carried_;
    std::vector<ast::Select*> probes_;
    const Expr* connectBy_ = nullptr;
    bool noCycle_ = false;
    std::size_t columnCount_ = 0;
    bool hasKey_ = false;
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
