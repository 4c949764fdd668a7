// Resolves the names of the parser's output against the FROM sources in scope: T.C is a column
// when T is a source, else a package routine called without parentheses (VELQA.PKG.GET_X);
// SYSDATE, ROWNUM and ROWID are pseudo-columns; Oracle built-ins map to the ora_* functions.
#include <array>
#include <utility>

#include "oracle/ast/Walk.h"
#include "oracle/base/RoutineName.h"
#include "oracle/passes/Pass.h"
#include "text/AsciiCase.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

// Oracle built-ins with Oracle semantics on every connection, as ora_<name>; SUM and AVG add in
// exact decimal. TRIM(... FROM ...) and CAST(... AS ...) reach here as calls of TRIM and CAST.
constexpr auto kOracleFunctions = std::to_array<std::string_view>({
    "NVL",          "NVL2",          "NULLIF",
    "COALESCE",     "DECODE",        "LPAD",
    "RPAD",         "SUBSTR",        "INSTR",
    "LENGTH",       "TRIM",          "LTRIM",
    "RTRIM",        "UPPER",         "LOWER",
    "INITCAP",      "CONCAT",        "ASCII",
    "REPLACE",      "TRANSLATE",     "TO_CHAR",
    "TO_NUMBER",    "TO_DATE",       "CAST",
    "TRUNC",        "ROUND",         "MOD",
    "REMAINDER",    "FLOOR",         "CEIL",
    "ABS",          "SIGN",          "POWER",
    "SQRT",         "EXP",           "LN",
    "LOG",          "GREATEST",      "LEAST",
    "CHR",          "NLS_UPPER",     "NLS_LOWER",
    "ADD_MONTHS",   "LAST_DAY",      "MONTHS_BETWEEN",
    "NEXT_DAY",     "REGEXP_LIKE",   "REGEXP_COUNT",
    "REGEXP_INSTR", "REGEXP_SUBSTR", "REGEXP_REPLACE",
    "SUM",          "AVG",           "LISTAGG",
});

// Argument counts Oracle checks when it parses a call (ORA-00909), where the ora_* function
// would take more: CONCAT shares ||'s function, which takes any number.
struct Arity {
    std::string_view name;
    std::size_t count;
};
constexpr std::array kFixedArity = {Arity{"CONCAT", 2}, Arity{"SYS_CONNECT_BY_PATH", 2}};

// Pseudo-columns of hierarchical queries; the hierarchy pass gives them their values.
constexpr std::array<std::string_view, 3> kHierarchyNames = {"LEVEL", "CONNECT_BY_ISLEAF",
                                                             "CONNECT_BY_ISCYCLE"};

// Aggregates whose SQLite counterparts agree with Oracle (NULLs ignored, NULL on no rows but
// COUNT's 0).
constexpr std::array<std::string_view, 3> kAggregates = {"COUNT", "MIN", "MAX"};

// Aggregates that may also run over an analytic window.
constexpr std::array<std::string_view, 5> kWindowAggregates = {"COUNT", "MIN", "MAX", "SUM", "AVG"};

// Functions that exist only over a window; SQLite's own ones agree with Oracle's, given Oracle's
// window and NULL ordering (which the emitter spells out). RATIO_TO_REPORT divides by an exact
// sum over the window.
constexpr std::array<std::string_view, 9> kAnalyticFunctions = {
    "ROW_NUMBER", "RANK",        "DENSE_RANK", "NTILE",           "LAG",
    "LEAD",       "FIRST_VALUE", "LAST_VALUE", "RATIO_TO_REPORT",
};
// Analytic functions whose window must be ordered.
constexpr std::array<std::string_view, 6> kOrderedAnalytic = {"ROW_NUMBER", "RANK", "DENSE_RANK",
                                                              "NTILE",      "LAG",  "LEAD"};

// Oracle pseudo-columns and functions without parentheses that have no counterpart here.
constexpr std::array<std::string_view, 10> kRefusedNames = {
    "USER",
    "UID",
    "SYSTIMESTAMP",
    "CURRENT_DATE",
    "CURRENT_TIMESTAMP",
    "LOCALTIMESTAMP",
    "SESSIONTIMEZONE",
    "DBTIMEZONE",
    "ORA_ROWSCN",
    "CONNECT_BY_ROOT",
};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view word) {
    for (auto w : list) {
        if (w == word) {
            return true;
        }
    }
    return false;
}

std::string Dotted(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) {
        out += (out.empty() ? "" : ".") + n;
    }
    return out;
}

struct Scope {
    const Scope* parent = nullptr;
    const std::vector<ast::TableRef>* sources = nullptr;

    const ast::TableRef* Find(std::string_view reference) const {
        for (const Scope* s = this; s; s = s->parent) {
            if (s->sources) {
                for (const auto& t : *s->sources) {
                    if (t.Reference() == reference) {
                        return &t;
                    }
                }
            }
        }
        return nullptr;
    }
};

class Resolver {
  public:
    void Query(ast::Query& q, const Scope& outer) {
        for (auto& branch : q.branches) {
            Select(branch, outer);
        }
        // A single block's ORDER BY may name its sources' columns; a compound's only results.
        Scope orderScope{&outer, q.branches.size() == 1 ? &q.branches.front().from : nullptr};
        for (auto& o : q.orderBy) {
            Expression(o.expr, orderScope);
        }
    }

    void Statement(ast::Statement& st) {
        const Scope none;
        std::visit(
            [&](auto& body) {
                using T = std::decay_t<decltype(body)>;
                if constexpr (std::is_same_v<T, ast::QueryStatement>) {
                    Query(*body.query, none);
                } else if constexpr (std::is_same_v<T, ast::InsertStatement>) {
                    for (auto& v : body.values) {
                        Expression(v, none);
                    }
                    if (body.query) {
                        Query(*body.query, none);
                    }
                } else if constexpr (std::is_same_v<T, ast::UpdateStatement> ||
                                     std::is_same_v<T, ast::DeleteStatement>) {
                    std::vector<ast::TableRef> target;
                    target.push_back(std::move(body.table));
                    Scope scope{nullptr, &target};
                    if constexpr (std::is_same_v<T, ast::UpdateStatement>) {
                        for (auto& a : body.assignments) {
                            Expression(a.value, scope);
                        }
                    }
                    if (body.where) {
                        Expression(body.where, scope);
                    }
                    body.table = std::move(target.front());
                } else if constexpr (std::is_same_v<T, ast::CallStatement>) {
                    Procedure(*body.call);
                }
            },
            st.body);
    }

  private:
    void Select(ast::Select& s, const Scope& outer) {
        for (auto& t : s.from) {
            if (t.subquery) {
                Query(*t.subquery, outer);
            }
        }
        Scope scope{&outer, &s.from};
        ast::ForEachExprRoot(s, [&](ExprPtr& root) {
            if (root->kind == ExprKind::Star) {
                Star(*root, scope);
            } else {
                Expression(root, scope);
            }
        });
        for (const auto& t : s.from) {
            for (const auto& c : t.on) {
                RefuseWindows(*c);
            }
        }
        for (const Expr* root : {s.where.get(), s.having.get()}) {
            if (root) {
                RefuseWindows(*root);
            }
        }
        for (const auto& g : s.groupBy) {
            RefuseWindows(*g);
        }
    }

    static void Star(Expr& star, const Scope& scope) {
        if (star.names.size() == 2 && !scope.Find(star.names[0])) {
            star.names.erase(star.names.begin());  // S.T.* names the source T
        }
        if (!star.names.empty() && !scope.Find(star.names.back())) {
            throw DialectError("unknown source " + Dotted(star.names) + " of *", star.pos);
        }
    }

    void Expression(ExprPtr& root, const Scope& scope) {
        ast::ForEachSlot(root, [&](ExprPtr& slot) {
            if (slot->query) {
                Query(*slot->query, scope);
            }
            if (slot->kind == ExprKind::Name) {
                Name(*slot, scope);
            } else if (slot->kind == ExprKind::Call) {
                Call(*slot, scope);
            }
        });
    }

    static void Name(Expr& e, const Scope& scope) {
        auto& n = e.names;
        if (n.size() == 1) {
            if (n[0] == "SYSDATE" || n[0] == "ROWNUM") {
                e.kind = n[0] == "SYSDATE" ? ExprKind::Sysdate : ExprKind::Rownum;
                n.clear();
            } else if (n[0] == "ROWID") {
                const bool oneTable = scope.sources && scope.sources->size() == 1;
                RowId(e, oneTable ? &scope.sources->front() : nullptr);
            } else if (Contains(kHierarchyNames, n[0])) {
                e.kind = ExprKind::Hierarchy;
                e.text = n[0];
                n.clear();
            } else if (Contains(kRefusedNames, n[0])) {
                throw DialectError("unsupported: " + n[0], e.pos);
            } else {
                e.kind = ExprKind::Column;
            }
            return;
        }
        if (const ast::TableRef* t = scope.Find(n[0])) {
            if (n.size() > 2) {
                throw DialectError("unsupported: attribute " + Dotted(n), e.pos);
            }
            if (n[1] == "ROWID") {
                RowId(e, t);
            } else {
                e.kind = ExprKind::Column;
            }
            return;
        }
        // SCHEMA.TABLE.COLUMN names a source written without alias.
        if (n.size() == 3) {
            if (const ast::TableRef* t = scope.Find(n[1]);
                t && t->alias.empty() && t->schema == n[0]) {
                n.erase(n.begin());
                e.kind = ExprKind::Column;
                return;
            }
        }
        if (n.back() == "NEXTVAL" || n.back() == "CURRVAL") {
            throw DialectError("unsupported: sequence " + Dotted(n), e.pos);
        }
        Routine(e);
    }

    // ROWID names a row of one stored table; of a view, a join or DUAL it has no meaning here.
    static void RowId(Expr& e, const ast::TableRef* source) {
        if (!source || source->subquery || source->name == "DUAL") {
            throw DialectError("unsupported: ROWID of a view, a join or DUAL", e.pos);
        }
        e.kind = ExprKind::RowId;
        e.names = {source->Reference()};
    }

    static void Call(Expr& e, const Scope& scope) {
        if (e.names.size() > 1) {
            if (scope.Find(e.names[0])) {
                throw DialectError("unsupported: method call " + Dotted(e.names), e.pos);
            }
            Routine(e);
            return;
        }
        const std::string& name = e.names[0];
        const bool star = !e.args.empty() && e.args[0]->kind == ExprKind::Star;
        for (const Arity& a : kFixedArity) {
            if (a.name == name && e.args.size() != a.count) {
                throw DialectError("ORA-00909: invalid number of arguments", e.pos);
            }
        }
        if (Contains(kAnalyticFunctions, name)) {
            Analytic(e, name);
        } else if (name == "SYS_CONNECT_BY_PATH") {
            e.text = name;  // the hierarchy pass builds the path
        } else if (Contains(kOracleFunctions, name)) {
            e.text = "ora_" + text::AsciiLower(name);
        } else if (Contains(kAggregates, name)) {
            e.text = text::AsciiLower(name);
        } else {
            throw DialectError("unsupported: function " + name, e.pos);
        }
        if (e.window && !Contains(kAnalyticFunctions, name) && !Contains(kWindowAggregates, name)) {
            throw DialectError("unsupported: analytic function " + name, e.pos);
        }
        if (e.distinct && !Contains(kWindowAggregates, name)) {
            throw DialectError("ORA-30482: DISTINCT option not allowed for this function", e.pos);
        }
        if (star && (name != "COUNT" || e.distinct)) {
            throw DialectError("expected an expression, found '*'", e.args[0]->pos);
        }
        e.kind = ExprKind::BuiltinCall;
        e.names.clear();
    }

    static void Analytic(Expr& e, const std::string& name) {
        if (!e.window) {
            throw DialectError("ORA-30484: missing window specification for this function", e.pos);
        }
        if (Contains(kOrderedAnalytic, name) && e.window->orderBy.empty()) {
            throw DialectError("ORA-30485: missing ORDER BY expression in the window specification",
                               e.pos);
        }
        if (name == "RATIO_TO_REPORT") {
            if (!e.window->orderBy.empty()) {
                throw DialectError("ORA-30487: ORDER BY not allowed here",
                                   e.window->orderBy.front().expr->pos);
            }
            if (e.args.size() != 1) {
                throw DialectError("ORA-00909: invalid number of arguments", e.pos);
            }
            e.text = "ora_ratio_to_report";
            return;
        }
        e.text = text::AsciiLower(name);
    }

    // Analytic functions are computed after WHERE, GROUP BY and HAVING, over their result: only
    // the select list and ORDER BY may call them.
    static void RefuseWindows(const Expr& root) {
        ast::ForEachNode(root, [](const Expr& e) {
            if (e.window) {
                throw DialectError("ORA-30483: window functions are not allowed here", e.pos);
            }
        });
    }

    // A routine of a package or schema; its SQLite function carries the mangled name, which
    // always holds "__", so it can never reach one of SQLite's own functions.
    static void Routine(Expr& e) {
        e.text = Dotted(e.names);
        for (char c : RoutineName(e.text)) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                               c == '$' || c == '#';
            if (!plain) {
                throw DialectError("unsupported: routine name " + e.text, e.pos);
            }
        }
        e.kind = ExprKind::RoutineCall;
        e.names.clear();
    }

    static void Procedure(Expr& call) {
        if (call.names.size() < 2) {
            throw DialectError("unsupported: procedure " + Dotted(call.names) + " without schema",
                               call.pos);
        }
        Routine(call);
        const Scope none;
        for (auto& a : call.args) {
            Resolver().Expression(a, none);
        }
    }
};

}  // namespace

void ResolveNames(ast::Program& program) {
    for (auto& st : program.statements) {
        Resolver().Statement(st);
    }
}

}  // namespace oracle::passes
