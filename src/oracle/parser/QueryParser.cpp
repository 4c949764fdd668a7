// Queries: SELECT blocks with their FROM lists (comma lists and ANSI [LEFT] JOIN ... ON), set
// operators and ORDER BY. Clauses outside the supported subset are refused by name.
#include <algorithm>

#include "oracle/parser/ParserCore.h"

namespace oracle::parser {

using ast::ExprKind;
using ast::MakeExpr;

namespace {

// A query stands one above its tallest part, so nested subqueries add up: with a WHERE of height 3
// and a FROM subquery of height 5 the result is 6. The heights of the parts must be final before
// this is called.
int HeightOf(const ast::Query& q) {
    int h = 0;
    for (const auto& b : q.branches) {
        for (const auto& item : b.items) {
            h = std::max(h, item.expr->height);
        }
        for (const auto& t : b.from) {
            h = std::max(h, t.subquery ? t.subquery->height : 0);
            for (const auto& c : t.on) {
                h = std::max(h, c->height);
            }
        }
        // Each of these clauses is optional and null when not written, which counts as 0.
        for (const ast::Expr* e :
             {b.where.get(), b.having.get(), b.startWith.get(), b.connectBy.get()}) {
            h = std::max(h, e ? e->height : 0);
        }
        for (const auto& g : b.groupBy) {
            h = std::max(h, g->height);
        }
    }
    for (const auto& o : q.orderBy) {
        h = std::max(h, o.expr->height);
    }
    for (const auto& named : q.with) {
        h = std::max(h, named.query->height);
    }
    return h + 1;
}

}  // namespace

// Reads the optional WITH, then SELECT blocks joined by set operators, then one ORDER BY for the
// whole. Blocks and operators are kept as two flat lists in written order, where operator k stands
// between branches k and k + 1: a UNION b MINUS c gives three branches and two operators.
std::unique_ptr<ast::Query> ParserCore::ParseQuery() {
    Nesting guard(*this);
    auto q = std::make_unique<ast::Query>();
    q->pos = Peek().pos;
    if (AcceptKeyword("WITH")) {
        ParseWith(*q);
    }
    for (;;) {
        if (Peek().IsOperator("(")) {
            const SourcePos open = Next().pos;
            auto inner = ParseQuery();
            ExpectOperator(")");
            // The flat list has no place for grouping, so parentheses are accepted only around a
            // single block without its own ORDER BY.
            if (inner->branches.size() != 1 || !inner->orderBy.empty()) {
                Unsupported("parenthesized compound query", open);
            }
            q->branches.push_back(std::move(inner->branches.front()));
        } else {
            q->branches.push_back(ParseSelect());
        }
        if (AcceptKeyword("UNION")) {
            q->operators.push_back(AcceptKeyword("ALL") ? ast::SetOperator::UnionAll
                                                        : ast::SetOperator::Union);
        } else if (AcceptKeyword("MINUS")) {
            q->operators.push_back(ast::SetOperator::Minus);
        } else if (AcceptKeyword("INTERSECT")) {
            q->operators.push_back(ast::SetOperator::Intersect);
        } else {
            break;
        }
    }
    // SIBLINGS has to be looked for first, because ParseOrderBy expects BY directly after ORDER.
    if (Peek().IsKeyword("ORDER") && Peek(1).IsKeyword("SIBLINGS")) {
        Next();
        Next();
        ExpectKeyword("BY");
        q->orderSiblings = true;
        q->orderBy = ParseOrderItems();
    } else if (Peek().IsKeyword("ORDER")) {
        q->orderBy = ParseOrderBy();
    }
    // These words are reserved, so no table alias has swallowed them before this point and the
    // refusal can name the clause.
    RefuseIfKeyword("FOR", "FOR UPDATE");
    RefuseIfKeyword("FETCH", "FETCH FIRST");
    RefuseIfKeyword("OFFSET", "OFFSET");
    q->height = HeightOf(*q);
    // The same limit as in CheckHeight, which takes expressions only.
    if (q->height > 2 * kMaxNesting) {
        throw DialectError("statement nested too deeply", q->pos);
    }
    return q;
}

// The clauses are read in one fixed order, and FROM is required. A clause that is not written
// leaves its field as the Select was created.
ast::Select ParserCore::ParseSelect() {
    ast::Select s;
    s.pos = Peek().pos;
    ExpectKeyword("SELECT");
    if (AcceptKeyword("DISTINCT") || AcceptKeyword("UNIQUE")) {
        s.distinct = true;
    } else {
        AcceptKeyword("ALL");
    }
    ParseSelectItems(s);
    ExpectKeyword("FROM");
    ParseFrom(s);
    if (AcceptKeyword("WHERE")) {
        s.where = ParseExpr();
    }
    ParseHierarchy(s);
    if (AcceptKeyword("GROUP")) {
        ExpectKeyword("BY");
        do {
            s.groupBy.push_back(ParseExpr());
        } while (AcceptOperator(","));
    }
    if (AcceptKeyword("HAVING")) {
        s.having = ParseExpr();
    }
    RefuseIfKeyword("MODEL", "MODEL");
    return s;
}

// WITH name [(column, ...)] AS (query), ...: the named queries a query reads as sources.
void ParserCore::ParseWith(ast::Query& q) {
    // Each turn reads one named query. Its column list stays empty when none is written, and its
    // body goes through ParseQuery, so it counts towards the nesting limit.
    do {
        ast::NamedQuery named;
        named.pos = Peek().pos;
        named.name = Identifier("a query name");
        if (AcceptOperator("(")) {
            do {
                named.columns.push_back(Identifier("a column name"));
            } while (AcceptOperator(","));
            ExpectOperator(")");
        }
        ExpectKeyword("AS");
        ExpectOperator("(");
        named.query = ParseQuery();
        ExpectOperator(")");
        RefuseIfKeyword("SEARCH", "SEARCH clause of recursive WITH");
        RefuseIfKeyword("CYCLE", "CYCLE clause of recursive WITH");
        q.with.push_back(std::move(named));
    } while (AcceptOperator(","));
}

// START WITH condition and CONNECT BY [NOCYCLE] condition, in either order; START WITH alone
// is no hierarchy.
void ParserCore::ParseHierarchy(ast::Select& s) {
    // Two rounds are enough for both clauses in either order. A round that finds neither does
    // nothing, and a repeated clause is left unread for the caller.
    for (int clause = 0; clause < 2; ++clause) {
        if (!s.startWith && Peek().IsKeyword("START")) {
            Next();
            ExpectKeyword("WITH");
            s.startWith = ParseExpr();
        } else if (!s.connectBy && Peek().IsKeyword("CONNECT")) {
            Next();
            ExpectKeyword("BY");
            // NOCYCLE is not reserved, so it must be taken before the condition, which would
            // otherwise read it as a column name.
            s.noCycle = AcceptKeyword("NOCYCLE");
            s.connectBy = ParseExpr();
        }
    }
    if (s.startWith && !s.connectBy) {
        Fail("CONNECT BY");
    }
}

void ParserCore::ParseSelectItems(ast::Select& s) {
    do {
        ast::SelectItem item;
        const SourcePos pos = Peek().pos;
        if (Peek().IsOperator("*")) {
            Next();
            item.expr = MakeExpr(ExprKind::Star, pos);
            s.items.push_back(std::move(item));
            // In a do-while loop, continue goes to the condition, so the comma after the star is
            // still tested.
            continue;
        }
        // T.* and S.T.*: names separated by points, ending in a star.
        std::size_t k = 0;
        // Only looks ahead and takes nothing, stepping over one name and one point at a time. For
        // S.T.* it stops at k = 4, on the star; for a.b * 2 it stops at k = 2, on b, and the item
        // is read as an expression.
        while ((Peek(k).kind == TokenKind::Identifier ||
                Peek(k).kind == TokenKind::QuotedIdentifier) &&
               Peek(k + 1).IsOperator(".")) {
            k += 2;
        }
        if (k > 0 && Peek(k).IsOperator("*")) {
            item.expr = MakeExpr(ExprKind::Star, pos);
            // Takes each name and drops the point after it, so k = 4 yields two names; the star
            // itself is taken after the loop.
            for (std::size_t n = 0; n < k; n += 2) {
                item.expr->names.push_back(Next().value);
                Next();
            }
            Next();
            s.items.push_back(std::move(item));
            continue;
        }
        // Remembers where the expression starts, so that SourceText can build the heading from its
        // tokens up to i_.
        const std::size_t first = i_;
        item.expr = ParseExpr();
        // A plain column is headed by its last part, so T.NAME gives NAME; anything else is headed
        // by its text. This default leaves hasAlias unset, which keeps it apart from a written
        // alias.
        const bool bareName = item.expr->kind == ExprKind::Name && !item.expr->outerJoin;
        item.alias = bareName ? item.expr->names.back() : SourceText(first, i_);
        if (AcceptKeyword("AS")) {
            item.alias = Identifier("an alias");
            item.hasAlias = true;
        } else if (AtName()) {
            item.alias = Next().value;
            item.hasAlias = true;
        }
        s.items.push_back(std::move(item));
    } while (AcceptOperator(","));
}

// Builds a flat list of sources in written order, with commas and joins mixed freely. The kind of
// join and its condition are stored on the table to the right of JOIN.
void ParserCore::ParseFrom(ast::Select& s) {
    s.from.push_back(ParseTableRef());
    for (;;) {
        if (AcceptOperator(",")) {
            s.from.push_back(ParseTableRef());
            continue;
        }
        // These words are reserved, so the alias of the table before them has not taken them, and
        // the join can be refused by name.
        for (std::string_view kind : {"RIGHT", "FULL", "CROSS", "NATURAL"}) {
            RefuseIfKeyword(kind, std::string(kind) + " JOIN");
        }
        ast::JoinKind join = ast::JoinKind::Inner;
        if (AcceptKeyword("LEFT")) {
            AcceptKeyword("OUTER");
            join = ast::JoinKind::Left;
        } else {
            AcceptKeyword("INNER");
        }
        if (!AcceptKeyword("JOIN")) {
            // LEFT has already been taken, so it must lead to a JOIN. Without it, a missing JOIN
            // simply ends the FROM list.
            if (join == ast::JoinKind::Left) {
                Fail("JOIN");
            }
            return;
        }
        ast::TableRef t = ParseTableRef();
        t.join = join;
        t.explicitJoin = true;
        RefuseIfKeyword("USING", "JOIN ... USING");
        ExpectKeyword("ON");
        // The condition is stored as a list of expressions, not as one tree.
        t.on = ast::SplitConjuncts(ParseExpr());
        s.from.push_back(std::move(t));
    }
}

ast::TableRef ParserCore::ParseTableRef() {
    // A subquery in FROM takes two of the 200 levels, one here and one in ParseQuery.
    Nesting guard(*this);
    ast::TableRef t;
    t.pos = Peek().pos;
    if (AcceptOperator("(")) {
        t.subquery = ParseQuery();
        ExpectOperator(")");
    } else {
        // TABLE is not reserved, so without a parenthesis it is read as a table name.
        if (Peek().IsKeyword("TABLE") && Peek(1).IsOperator("(")) {
            Unsupported("TABLE()", t.pos);
        }
        ParseTableName(t);
    }
    t.alias = ParseAlias();
    return t;
}

void ParserCore::ParseTableName(ast::TableRef& t) {
    t.name = Identifier("a table name");
    // Whether the first name is a schema shows only at the point, so it is moved over then: S.T
    // gives schema S and name T.
    if (AcceptOperator(".")) {
        t.schema = std::move(t.name);
        t.name = Identifier("a table name");
    }
    if (Peek().IsOperator("@")) {
        Unsupported("database link", Peek().pos);
    }
}

// An empty result means that no alias was written. Reserved words such as WHERE, ON and LEFT end
// the table reference.
std::string ParserCore::ParseAlias() {
    if (Peek().IsKeyword("AS")) {
        throw DialectError("AS before a table alias is not Oracle SQL", Peek().pos);
    }
    return AtName() ? Next().value : std::string();
}

std::vector<ast::OrderItem> ParserCore::ParseOrderBy() {
    ExpectKeyword("ORDER");
    ExpectKeyword("BY");
    return ParseOrderItems();
}

// When NULLS is not written, the field keeps its default rather than the effect of the direction;
// ParseWithinGroup works that out where it needs it. NULLS must be followed by FIRST or LAST.
std::vector<ast::OrderItem> ParserCore::ParseOrderItems() {
    std::vector<ast::OrderItem> items;
    do {
        ast::OrderItem o;
        o.expr = ParseExpr();
        if (AcceptKeyword("DESC")) {
            o.descending = true;
        } else {
            AcceptKeyword("ASC");
        }
        if (AcceptKeyword("NULLS")) {
            if (AcceptKeyword("FIRST")) {
                o.nulls = ast::OrderItem::Nulls::First;
            } else {
                ExpectKeyword("LAST");
                o.nulls = ast::OrderItem::Nulls::Last;
            }
        }
        items.push_back(std::move(o));
    } while (AcceptOperator(","));
    return items;
}

}  // namespace oracle::parser
