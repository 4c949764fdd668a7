// The aggregates' resolved names: SQLite's own where they agree with Oracle, ora_sum and ora_avg
// where Oracle's decimal sums differ from SQLite's binary ones.
#include "oracle/passes/Aggregates.h"

#include <array>
#include <string_view>

#include "oracle/ast/Walk.h"

namespace oracle::passes {

bool IsAggregateCall(const ast::Expr& e) {
    static constexpr std::array<std::string_view, 5> kNames = {"count", "min", "max", "ora_sum",
                                                               "ora_avg"};
    if (e.kind != ast::ExprKind::BuiltinCall) {
        return false;
    }
    for (const auto name : kNames) {
        if (e.text == name) {
            return true;
        }
    }
    return false;
}

bool HasAggregate(const ast::Select& s) {
    bool found = false;
    for (const auto& item : s.items) {
        ast::ForEachNode(*item.expr,
                         [&](const ast::Expr& e) { found = found || IsAggregateCall(e); });
    }
    return found;
}

}  // namespace oracle::passes
