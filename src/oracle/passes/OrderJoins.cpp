// The order in which the emitter writes a block's sources. An ON condition may only read the
// sources before it, and SQLite never moves a table across a LEFT JOIN: so the inner sources come
// first, then every LEFT JOIN after the sources its condition reads.
// Among the inner sources, a block that filters one of them by a bind variable (the document's
// key) starts there and follows the join conditions, and that order is fixed: without statistics
// SQLite prices a scan of the largest table below a walk down from a key range, and would read
// every box to find one manifest's. Blocks without such a filter leave the order to SQLite;
// blocks written with JOIN ... ON keep theirs.
#include <algorithm>

#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"
#include "oracle/passes/Sources.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;

bool ReadsBind(const Expr& e) {
    bool found = false;
    ast::ForEachNode(e, [&](const Expr& n) { found = found || n.kind == ExprKind::Bind; });
    return found;
}

// The inner source filtered by most conditions between its columns and bind variables.
std::optional<std::size_t> KeyFilteredSource(const ast::Select& s,
                                             const std::vector<ast::ExprPtr>& where) {
    std::vector<int> filters(s.from.size(), 0);
    for (const auto& c : where) {
        if (!(c->kind == ExprKind::Binary || c->kind == ExprKind::Between) || c->args.empty() ||
            c->args[0]->kind != ExprKind::Column || !ReadsBind(*c)) {
            continue;
        }
        const SourceUse use = SourcesRead(s, *c);
        if (use.sources.size() == 1 && !use.unplaced &&
            s.from[*use.sources.begin()].join == ast::JoinKind::Inner) {
            ++filters[*use.sources.begin()];
        }
    }
    auto best = std::max_element(filters.begin(), filters.end());
    if (best == filters.end() || *best == 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(best - filters.begin());
}

// Inner sources from `start` along the WHERE conditions that join them.
std::vector<std::size_t> WalkFrom(const ast::Select& s, const std::vector<ast::ExprPtr>& where,
                                  std::size_t start) {
    std::vector<std::size_t> order{start};
    std::vector<bool> placed(s.from.size(), false);
    placed[start] = true;
    std::vector<SourceUse> uses;
    for (const auto& c : where) {
        uses.push_back(SourcesRead(s, *c));
    }
    auto inner = [&](std::size_t k) { return s.from[k].join == ast::JoinKind::Inner; };
    for (;;) {
        std::optional<std::size_t> next;
        for (const auto& use : uses) {
            const bool touchesPlaced = std::any_of(use.sources.begin(), use.sources.end(),
                                                   [&](std::size_t k) { return placed[k]; });
            for (std::size_t k : use.sources) {
                if (touchesPlaced && !placed[k] && inner(k) && (!next || k < *next)) {
                    next = k;
                }
            }
        }
        for (std::size_t k = 0; !next && k < s.from.size(); ++k) {
            if (!placed[k] && inner(k)) {
                next = k;  // not joined to the rest: a cross product wherever it stands
            }
        }
        if (!next) {
            return order;
        }
        placed[*next] = true;
        order.push_back(*next);
    }
}

void Order(ast::Select& s) {
    const bool explicitJoins =
        std::any_of(s.from.begin(), s.from.end(), [](const auto& t) { return t.explicitJoin; });
    if (explicitJoins) {
        return;
    }
    const std::size_t n = s.from.size();
    std::vector<ast::ExprPtr> where = ast::SplitConjuncts(std::move(s.where));
    std::vector<std::size_t> order;
    if (auto start = KeyFilteredSource(s, where)) {
        order = WalkFrom(s, where, *start);
        s.fixedJoinOrder = order.size() > 1;
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            if (s.from[k].join == ast::JoinKind::Inner) {
                order.push_back(k);
            }
        }
    }
    s.where = ast::JoinConjuncts(std::move(where));
    std::vector<bool> placed(n, false);
    for (std::size_t k : order) {
        placed[k] = true;
    }
    std::vector<std::set<std::size_t>> needs(n);
    for (std::size_t k = 0; k < n; ++k) {
        for (const auto& c : s.from[k].on) {
            for (std::size_t used : SourcesRead(s, *c).sources) {
                if (used != k) {
                    needs[k].insert(used);
                }
            }
        }
    }
    while (order.size() < n) {
        bool progress = false;
        for (std::size_t k = 0; k < n; ++k) {
            const bool ready = std::all_of(needs[k].begin(), needs[k].end(),
                                           [&](std::size_t d) { return placed[d]; });
            if (!placed[k] && ready) {
                order.push_back(k);
                placed[k] = true;
                progress = true;
            }
        }
        if (!progress) {
            auto stuck = std::find(placed.begin(), placed.end(), false) - placed.begin();
            throw DialectError("unsupported: circular outer join", s.from[stuck].pos);
        }
    }
    if (n > 0 && s.from[order.front()].join == ast::JoinKind::Left) {
        throw DialectError("unsupported: outer join without an inner table",
                           s.from[order.front()].pos);
    }
    std::vector<ast::TableRef> from;
    for (std::size_t k : order) {
        from.push_back(std::move(s.from[k]));
    }
    s.from = std::move(from);
}

}  // namespace

void OrderJoins(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        for (auto& s : q.branches) {
            Order(s);
        }
    });
}

}  // namespace oracle::passes
