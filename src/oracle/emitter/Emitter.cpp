// Queries and statements in SQLite syntax, one clause per line so that the text can be read and
// compared. Every result column is aliased with the name Oracle gives it; ASC sorts NULLs last
// and DESC first, as Oracle does (SQLite's default is the opposite).
#include "oracle/emitter/Emitter.h"

#include "oracle/base/RoutineName.h"
#include "oracle/emitter/ExprWriter.h"
#include "oracle/emitter/SqliteNames.h"
#include "text/SqlQuoting.h"

namespace oracle::emitter {
namespace {

std::string WriteQuery(const ast::Query& q, const std::string& indent);

std::string Expression(const ast::Expr& e, const std::string& indent) {
    return ExprWriter(WriteQuery, indent).Write(e);
}

// A condition with one top-level AND term per line.
std::string Conjunction(const ast::Expr& condition, const std::string& indent) {
    if (condition.kind == ast::ExprKind::Binary && condition.text == "AND") {
        return Conjunction(*condition.args[0], indent) + "\n" + indent + "  AND " +
               Conjunction(*condition.args[1], indent);
    }
    const bool disjunction = condition.kind == ast::ExprKind::Binary && condition.text == "OR";
    const std::string text = Expression(condition, indent);
    return disjunction ? "(" + text + ")" : text;
}

std::string Conjunction(const std::vector<ast::ExprPtr>& conditions, const std::string& indent) {
    std::string out;
    for (const auto& c : conditions) {
        out += (out.empty() ? "" : "\n" + indent + "  AND ") + Conjunction(*c, indent);
    }
    return out;
}

std::string Source(const ast::TableRef& t, const std::string& indent) {
    std::string out = t.subquery ? "(\n" + indent + "  " + WriteQuery(*t.subquery, indent + "  ") +
                                       "\n" + indent + ")"
                                 : TableName(t.schema, t.name);
    const std::string& reference = t.Reference();
    return reference.empty() ? out : out + " AS " + Identifier(reference);
}

// One query block; its LIMIT only when `withLimit` (else the caller writes it after the ordering).
std::string WriteSelect(const ast::Select& s, const std::string& indent, bool withLimit) {
    std::string out = s.distinct ? "SELECT DISTINCT" : "SELECT";
    for (std::size_t k = 0; k < s.items.size(); ++k) {
        const auto& item = s.items[k];
        out += (k ? ",\n" : "\n") + indent + "  " + Expression(*item.expr, indent);
        if (item.expr->kind != ast::ExprKind::Star) {
            out += " AS " + text::QuoteIdentifier(item.alias);
        }
    }
    for (std::size_t k = 0; k < s.from.size(); ++k) {
        const auto& t = s.from[k];
        if (k == 0) {
            out += "\n" + indent + "FROM " + Source(t, indent);
            continue;
        }
        const bool left = t.join == ast::JoinKind::Left;
        if (!left && !t.explicitJoin) {
            out += (s.fixedJoinOrder ? "\n" + indent + "  CROSS JOIN " : ",\n" + indent + "  ") +
                   Source(t, indent);
            continue;
        }
        out += "\n" + indent + (left ? "  LEFT JOIN " : "  JOIN ") + Source(t, indent);
        out += " ON " + (t.on.empty() ? std::string("1") : Conjunction(t.on, indent + "  "));
    }
    if (s.where) {
        out += "\n" + indent + "WHERE " + Conjunction(*s.where, indent);
    }
    if (!s.groupBy.empty()) {
        out += "\n" + indent + "GROUP BY ";
        for (std::size_t k = 0; k < s.groupBy.size(); ++k) {
            out += (k ? ", " : "") + Expression(*s.groupBy[k], indent);
        }
    }
    if (s.having) {
        out += "\n" + indent + "HAVING " + Expression(*s.having, indent);
    }
    if (s.limit && withLimit) {
        out += "\n" + indent + "LIMIT " + Expression(*s.limit, indent);
    }
    return out;
}

const char* SetOperatorText(ast::SetOperator op) {
    switch (op) {
        case ast::SetOperator::UnionAll:
            return "UNION ALL";
        case ast::SetOperator::Union:
            return "UNION";
        case ast::SetOperator::Minus:
            return "EXCEPT";
        case ast::SetOperator::Intersect:
            return "INTERSECT";
    }
    return "UNION ALL";
}

std::string WriteBody(const ast::Query& q, const std::string& indent);

// A query that reads its own rows is a recursive common table expression of its own, so that
// it can stand wherever a query can.
std::string WriteQuery(const ast::Query& q, const std::string& indent) {
    if (q.recursiveName.empty()) {
        return WriteBody(q, indent);
    }
    std::string columns;
    for (const auto& c : q.recursiveColumns) {
        columns += (columns.empty() ? "" : ", ") + Identifier(c);
    }
    const std::string name = TableName("", q.recursiveName);
    return "WITH RECURSIVE " + name + " (" + columns + ") AS (\n" + indent + "  " +
           WriteBody(q, indent + "  ") + "\n" + indent + ")\n" + indent + "SELECT * FROM " + name;
}

std::string WriteBody(const ast::Query& q, const std::string& indent) {
    std::string out;
    const bool compound = q.branches.size() > 1;
    for (std::size_t k = 0; k < q.branches.size(); ++k) {
        if (k > 0) {
            out += "\n" + indent + SetOperatorText(q.operators[k - 1]) + "\n" + indent;
        }
        const auto& branch = q.branches[k];
        // SQLite takes LIMIT only at the end of a compound; a limited branch becomes a subquery.
        if (compound && branch.limit) {
            out += "SELECT * FROM (\n" + indent + "  " + WriteSelect(branch, indent + "  ", true) +
                   "\n" + indent + ")";
        } else {
            out += WriteSelect(branch, indent, compound);
        }
    }
    if (!q.orderBy.empty()) {
        out += "\n" + indent + "ORDER BY " + ExprWriter(WriteQuery, indent).OrderBy(q.orderBy);
    }
    // A single block's limit comes after the ordering: SQLite's grammar wants it there, and an
    // ordering hoisted out of an inline view is the order in which ROWNUM counted the rows.
    if (!compound && q.branches[0].limit) {
        out += "\n" + indent + "LIMIT " + Expression(*q.branches[0].limit, indent);
    }
    return out;
}

std::string Where(const ast::ExprPtr& where) {
    return where ? "\nWHERE " + Conjunction(*where, "") : "";
}

}  // namespace

std::string EmitQuery(const ast::Query& query) {
    return WriteQuery(query, "");
}

std::string EmitExpr(const ast::Expr& e) {
    return Expression(e, "");
}

std::string EmitStatement(const ast::Statement& statement) {
    return std::visit(
        [](const auto& body) -> std::string {
            using T = std::decay_t<decltype(body)>;
            if constexpr (std::is_same_v<T, ast::QueryStatement>) {
                return EmitQuery(*body.query);
            } else if constexpr (std::is_same_v<T, ast::InsertStatement>) {
                std::string out = "INSERT INTO " + TableName(body.table.schema, body.table.name);
                if (!body.columns.empty()) {
                    out += " (";
                    for (std::size_t k = 0; k < body.columns.size(); ++k) {
                        out += (k ? ", " : "") + Identifier(body.columns[k]);
                    }
                    out += ")";
                }
                if (body.query) {
                    return out + "\n" + EmitQuery(*body.query);
                }
                out += " VALUES (";
                for (std::size_t k = 0; k < body.values.size(); ++k) {
                    out += (k ? ", " : "") + EmitExpr(*body.values[k]);
                }
                return out + ")";
            } else if constexpr (std::is_same_v<T, ast::UpdateStatement>) {
                std::string out = "UPDATE " + TableName(body.table.schema, body.table.name) +
                                  " AS " + Identifier(body.table.Reference()) + "\nSET ";
                for (std::size_t k = 0; k < body.assignments.size(); ++k) {
                    out += (k ? ", " : "") + Identifier(body.assignments[k].column) + " = " +
                           EmitExpr(*body.assignments[k].value);
                }
                return out + Where(body.where);
            } else if constexpr (std::is_same_v<T, ast::DeleteStatement>) {
                return "DELETE FROM " + TableName(body.table.schema, body.table.name) + " AS " +
                       Identifier(body.table.Reference()) + Where(body.where);
            } else if constexpr (std::is_same_v<T, ast::CallStatement>) {
                return "SELECT " + EmitExpr(*body.call);
            } else {
                return "SELECT ora_set_role(" + text::QuoteLiteral(body.role) + ", " +
                       text::QuoteLiteral(body.password) + ")";
            }
        },
        statement.body);
}

}  // namespace oracle::emitter
