// ROWNUM numbers the rows of its query block as the block produces them, before any grouping or
// ORDER BY, and a row is numbered only once it passes the WHERE conditions. So ROWNUM = 1,
// ROWNUM <= n and ROWNUM < n keep the first rows (a row limit), ROWNUM = n for n > 1 and
// ROWNUM > n for n >= 1 keep none (the first row would have to fail and yet be counted), and
// ROWNUM > 0 keeps every row. Against a bind variable the same rules give a row count the
// statement computes when it runs, and several limits of one block combine by min(). In a select
// list ROWNUM is the row's number in its block, restarting in each UNION branch. A block that
// groups or aggregates (MAX(ROWNUM), COUNT(*) of the first rows) numbers and limits its rows in
// an inline view first and groups them outside it. Any other use has no faithful rewrite here
// and is refused.
#include <charconv>
#include <cmath>
#include <optional>

#include "oracle/ast/Walk.h"
#include "oracle/passes/Aggregates.h"
#include "oracle/passes/Pass.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

void RefuseRownum(const Expr& root, const char* where) {
    ast::ForEachNode(root, [&](const Expr& e) {
        if (e.kind == ExprKind::Rownum) {
            throw DialectError(std::string("unsupported: ROWNUM ") + where, e.pos);
        }
    });
}

bool UsesRownum(const Expr& root) {
    bool found = false;
    ast::ForEachNode(root, [&](const Expr& e) { found = found || e.kind == ExprKind::Rownum; });
    return found;
}

// What a ROWNUM condition keeps: the first `rows`, or every row when `rows` is empty; against a
// bind variable, the first `boundRows` (a count the statement computes when it runs).
struct RownumFilter {
    std::optional<long long> rows;
    ExprPtr boundRows;
};

ExprPtr Call(const char* function, SourcePos pos, std::vector<ExprPtr> args) {
    auto call = ast::MakeExpr(ExprKind::BuiltinCall, pos, function);
    call->args = std::move(args);
    ast::UpdateHeight(*call);
    return call;
}

ExprPtr Literal(SourcePos pos, const char* number) {
    return ast::MakeExpr(ExprKind::Number, pos, number);
}

// The bind variable's value as a number (ORA-01722 when its text is none), as Oracle compares
// it with ROWNUM.
ExprPtr BoundValue(const Expr& bind) {
    std::vector<ExprPtr> arg;
    arg.push_back(ast::CopyLeaf(bind));
    return Call("ora_to_number", bind.pos, std::move(arg));
}

// CASE WHEN c1 THEN r1 [WHEN c2 THEN r2 ...] ELSE otherwise END from {c1, r1, ..., otherwise}.
ExprPtr Choose(SourcePos pos, std::vector<ExprPtr> whenThenElse) {
    auto choice = ast::MakeExpr(ExprKind::Case, pos);
    choice->args = std::move(whenThenElse);
    choice->caseElse = true;
    ast::UpdateHeight(*choice);
    return choice;
}

// A row count no query reaches: the limit of a condition that keeps every row, which min() can
// still combine with other limits.
constexpr const char* kEveryRow = "9223372036854775807";

// The rows ROWNUM <op> :b keeps, a count computed when the statement runs. A NULL bind keeps
// none (the first row's comparison is not true); with n its value:
// - <= keeps FLOOR(n) rows and < keeps CEIL(n) - 1, none when that is below one:
//   coalesce(max(0, FLOOR(n)), 0);
// - = keeps one row when n is 1, else none;
// - > keeps every row when n is below 1, >= when n is at most 1, else none;
// - <> keeps n - 1 rows when n is a whole number from 1 up (numbering stops at the row that
//   fails), else every row.
ExprPtr BoundRowCount(const Expr& bind, const std::string& op) {
    const SourcePos pos = bind.pos;
    const auto compared = [&](const char* comparison, const char* number) {
        return ast::MakeBinary(comparison, BoundValue(bind), Literal(pos, number));
    };
    std::vector<ExprPtr> choice;
    if (op == "=" || op == ">" || op == ">=") {
        choice.push_back(op == "=" ? compared("=", "1") : compared(op == ">" ? "<" : "<=", "1"));
        choice.push_back(Literal(pos, op == "=" ? "1" : kEveryRow));
        choice.push_back(Literal(pos, "0"));
        return Choose(pos, std::move(choice));
    }
    if (op == "<>") {
        auto unknown = ast::MakeExpr(ExprKind::IsNull, pos);
        unknown->args.push_back(BoundValue(bind));
        ast::UpdateHeight(*unknown);
        std::vector<ExprPtr> value;
        value.push_back(BoundValue(bind));
        auto whole =
            ast::MakeBinary("=", BoundValue(bind), Call("ora_floor", pos, std::move(value)));
        choice.push_back(std::move(unknown));
        choice.push_back(Literal(pos, "0"));
        choice.push_back(ast::MakeBinary("AND", compared(">=", "1"), std::move(whole)));
        choice.push_back(ast::MakeBinary("-", BoundValue(bind), Literal(pos, "1")));
        choice.push_back(Literal(pos, kEveryRow));
        return Choose(pos, std::move(choice));
    }
    const bool inclusive = op == "<=";
    std::vector<ExprPtr> arg;
    arg.push_back(ast::CopyLeaf(bind));
    ExprPtr rows = Call(inclusive ? "ora_floor" : "ora_ceil", pos, std::move(arg));
    if (!inclusive) {
        rows = ast::MakeBinary("-", std::move(rows), Literal(pos, "1"));
    }
    std::vector<ExprPtr> atLeastZero;
    atLeastZero.push_back(Literal(pos, "0"));
    atLeastZero.push_back(std::move(rows));
    std::vector<ExprPtr> orZero;
    orZero.push_back(Call("max", pos, std::move(atLeastZero)));
    orZero.push_back(Literal(pos, "0"));
    return Call("coalesce", pos, std::move(orZero));
}

std::optional<RownumFilter> AsRownumFilter(const Expr& c) {
    if (c.kind != ExprKind::Binary || c.args.size() != 2 || c.args[0]->kind == c.args[1]->kind) {
        return std::nullopt;
    }
    std::string op = c.text;
    const Expr* bound = c.args[1].get();
    if (c.args[1]->kind == ExprKind::Rownum) {  // n >= ROWNUM reads as ROWNUM <= n
        bound = c.args[0].get();
        op = op == "<" ? ">" : op == ">" ? "<" : op == "<=" ? ">=" : op == ">=" ? "<=" : op;
    } else if (c.args[0]->kind != ExprKind::Rownum) {
        return std::nullopt;
    }
    if (bound->kind == ExprKind::Bind) {
        return RownumFilter{std::nullopt, BoundRowCount(*bound, op)};
    }
    if (bound->kind != ExprKind::Number) {
        throw DialectError(
            "unsupported: ROWNUM compared with anything but a number or a bind variable", c.pos);
    }
    // The literal as the lexer kept it, read without regard to the process's locale.
    double n = 0;
    std::from_chars(bound->text.data(), bound->text.data() + bound->text.size(), n);
    const bool whole = n == std::floor(n);
    if (op == "=") {
        return RownumFilter{n == 1 ? 1 : 0, nullptr};
    }
    if (op == "<=") {
        return RownumFilter{n < 1 ? 0 : static_cast<long long>(std::floor(n)), nullptr};
    }
    if (op == "<") {
        return RownumFilter{n <= 1 ? 0 : static_cast<long long>(std::ceil(n)) - 1, nullptr};
    }
    if (op == ">") {
        return n < 1 ? RownumFilter{} : RownumFilter{0, nullptr};
    }
    if (op == ">=") {
        return n <= 1 ? RownumFilter{} : RownumFilter{0, nullptr};
    }
    if (op == "<>") {  // numbering stops at the first row that fails
        return n < 1 || !whole ? RownumFilter{}
                               : RownumFilter{static_cast<long long>(n) - 1, nullptr};
    }
    throw DialectError("unsupported: ROWNUM " + c.text + " " + bound->text, c.pos);
}

bool SameReference(const Expr& a, const Expr& b) {
    return a.kind == b.kind && a.names == b.names;
}

// SELECT <items> FROM <sources> WHERE <w> GROUP BY ... becomes
// SELECT <items'> FROM (SELECT <columns read>, ROWNUM FROM <sources> WHERE <w> LIMIT n) "ROWS$"
// GROUP BY ..., where items' read the view's columns. Subqueries that could read the sources
// from inside the grouped expressions are refused: they would no longer see them.
void NumberRowsBeforeGrouping(ast::Query& q, ast::Select& s, ExprPtr limit) {
    std::vector<ExprPtr*> roots;
    for (auto& item : s.items) {
        roots.push_back(&item.expr);
    }
    for (auto& g : s.groupBy) {
        roots.push_back(&g);
    }
    if (s.having) {
        roots.push_back(&s.having);
    }
    if (q.branches.size() == 1) {
        for (auto& o : q.orderBy) {
            roots.push_back(&o.expr);
        }
    } else if (!q.orderBy.empty()) {
        throw DialectError("unsupported: ROWNUM in a grouped branch of an ordered UNION", s.pos);
    }
    const std::string view = "ROWS$";
    ast::Select inner;
    inner.pos = s.pos;
    inner.from = std::move(s.from);
    inner.where = std::move(s.where);
    inner.fixedJoinOrder = s.fixedJoinOrder;
    inner.limit = std::move(limit);
    std::vector<const Expr*> passed;  // the references the inner block passes on, by column
    for (ExprPtr* root : roots) {
        ast::ForEachSlot(*root, [&](ExprPtr& slot) {
            if (slot->query) {
                throw DialectError("unsupported: subquery in a grouped query that uses ROWNUM",
                                   slot->pos);
            }
            const bool reference = slot->kind == ExprKind::Column ||
                                   slot->kind == ExprKind::RowId || slot->kind == ExprKind::Rownum;
            if (!reference) {
                return;
            }
            std::size_t k = 0;
            while (k < passed.size() && !SameReference(*passed[k], *slot)) {
                ++k;
            }
            const std::string column = "C" + std::to_string(k + 1);
            if (k == passed.size()) {
                ast::SelectItem item;
                item.expr = ast::CopyLeaf(*slot);
                if (item.expr->kind == ExprKind::Rownum) {
                    item.expr->kind = ExprKind::RowNumber;
                }
                item.alias = column;
                item.hasAlias = true;
                passed.push_back(item.expr.get());
                inner.items.push_back(std::move(item));
            }
            auto read = ast::MakeExpr(ExprKind::Column, slot->pos);
            read->names = {view, column};
            slot = std::move(read);
        });
    }
    if (inner.items.empty()) {  // COUNT(*) of the first rows reads no column
        ast::SelectItem one;
        one.expr = ast::MakeExpr(ExprKind::Number, s.pos, "1");
        one.alias = "C1";
        one.hasAlias = true;
        inner.items.push_back(std::move(one));
    }
    ast::TableRef source;
    source.pos = s.pos;
    source.alias = view;
    source.subquery = std::make_unique<ast::Query>();
    source.subquery->pos = s.pos;
    source.subquery->branches.push_back(std::move(inner));
    s.from.clear();
    s.from.push_back(std::move(source));
    s.fixedJoinOrder = false;
}

void Rewrite(ast::Query& q, ast::Select& s) {
    bool filtered = false;
    std::optional<long long> rows;
    std::vector<ExprPtr> limits;  // the counts bind variables give, and the literal's at the end
    std::vector<ExprPtr> remaining;
    for (auto& c : ast::SplitConjuncts(std::move(s.where))) {
        auto filter = AsRownumFilter(*c);
        if (!filter) {
            RefuseRownum(*c, "in this condition");
            remaining.push_back(std::move(c));
            continue;
        }
        filtered = true;
        if (filter->boundRows) {
            limits.push_back(std::move(filter->boundRows));
        }
        if (filter->rows) {
            rows = rows ? std::min(*rows, *filter->rows) : *filter->rows;
        }
    }
    s.where = ast::JoinConjuncts(std::move(remaining));
    if (rows) {
        limits.push_back(ast::MakeExpr(ExprKind::Number, s.pos, std::to_string(*rows)));
    }
    ExprPtr limit;
    if (limits.size() == 1) {
        limit = std::move(limits.front());
    } else if (limits.size() > 1) {
        limit = Call("min", s.pos, std::move(limits));
    }
    for (auto& t : s.from) {
        for (auto& c : t.on) {
            RefuseRownum(*c, "in a join condition");
        }
    }
    bool numbered = false;
    for (const auto& item : s.items) {
        numbered = numbered || UsesRownum(*item.expr);
    }
    for (const auto& g : s.groupBy) {
        numbered = numbered || UsesRownum(*g);
    }
    numbered = numbered || (s.having && UsesRownum(*s.having));
    const bool grouped =
        s.distinct || !s.groupBy.empty() || s.having || HasAggregate(s) || HasWindow(s);
    if (grouped && (filtered || numbered)) {
        // Oracle numbers rows before it groups them; a limit would cut the groups instead.
        NumberRowsBeforeGrouping(q, s, std::move(limit));
        return;
    }
    if (limit) {
        if (!q.orderBy.empty()) {
            // Oracle takes the first rows and then sorts them; a limit would sort first.
            throw DialectError("unsupported: ROWNUM filter with ORDER BY in the same query", s.pos);
        }
        s.limit = std::move(limit);
    }
    for (auto& item : s.items) {
        ast::ForEachSlot(item.expr, [](ExprPtr& slot) {
            if (slot->kind == ExprKind::Rownum) {
                slot->kind = ExprKind::RowNumber;
            }
        });
    }
    for (auto& g : s.groupBy) {
        RefuseRownum(*g, "in GROUP BY");
    }
    if (s.having) {
        RefuseRownum(*s.having, "in HAVING");
    }
}

}  // namespace

void RownumToLimitAndNumbering(ast::Program& program) {
    ast::ForEachQuery(program, [](ast::Query& q) {
        for (auto& s : q.branches) {
            Rewrite(q, s);
        }
        for (auto& o : q.orderBy) {
            RefuseRownum(*o.expr, "in ORDER BY");
        }
    });
    for (auto& st : program.statements) {
        ast::ForEachStatementExprRoot(st, [](ExprPtr& root) { RefuseRownum(*root, "in DML"); });
    }
}

}  // namespace oracle::passes
