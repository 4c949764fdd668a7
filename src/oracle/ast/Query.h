// Query nodes of the Oracle AST: SELECT blocks, their FROM sources, compound queries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "oracle/ast/Expr.h"

namespace oracle::ast {

enum class JoinKind {
    Inner,  // comma-separated or [INNER] JOIN; its conditions sit in `on` or in WHERE
    Left,   // LEFT JOIN ... ON, or a table outer-joined with (+)
};

struct TableRef {
    SourcePos pos;
    std::string schema;  // empty when unqualified
    std::string name;    // table name; empty for an inline view
    std::unique_ptr<Query> subquery;
    std::string alias;  // empty when none was written
    JoinKind join = JoinKind::Inner;
    bool explicitJoin = false;  // written as JOIN ... ON (kept where it stands)
    std::vector<ExprPtr> on;    // conjuncts of the join condition

    // The name that columns use to refer to this source: the alias, else the bare table name.
    const std::string& Reference() const { return alias.empty() ? name : alias; }
};

struct SelectItem {
    ExprPtr expr;
    std::string alias;  // as Oracle names the column: upper-cased unless quoted
    bool hasAlias = false;
    // Added by the translator to carry an inline view's ordering key to the block around it;
    // no column of the result as Oracle gives it.
    bool hidden = false;
};

struct Select {
    SourcePos pos;
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<TableRef> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    ExprPtr limit;                // row limit, set by the ROWNUM pass
    bool fixedJoinOrder = false;  // inner sources are joined in the order given (CROSS JOIN)
    // START WITH and CONNECT BY [NOCYCLE] of a hierarchical query, until the hierarchy pass
    // rewrites them.
    ExprPtr startWith;
    ExprPtr connectBy;
    bool noCycle = false;
};

enum class SetOperator { UnionAll, Union, Minus, Intersect };

struct Query;

// One query of a WITH clause: its name, the column names written after it, its query.
struct NamedQuery {
    SourcePos pos;
    std::string name;
    std::vector<std::string> columns;
    std::unique_ptr<Query> query;
};

struct Query {
    SourcePos pos;
    std::vector<NamedQuery> with;        // the WITH clause, until its queries are inlined
    std::vector<Select> branches;        // one, or the operands of the set operators
    std::vector<SetOperator> operators;  // operators[i] joins branches[i] and branches[i + 1]
    std::vector<OrderItem> orderBy;
    bool orderSiblings = false;  // ORDER SIBLINGS BY, until the hierarchy pass takes it
    // A query whose later branches read its own rows under this name (recursive subquery
    // factoring); `recursiveColumns` names its columns.
    std::string recursiveName;
    std::vector<std::string> recursiveColumns;
    int height = 1;  // levels of the tree below and including this query, as Expr::height
};

// Deep copies, for a named query read in several places and a condition applied twice.
std::unique_ptr<Query> Clone(const Query& query);
ExprPtr Clone(const Expr& e);

}  // namespace oracle::ast
