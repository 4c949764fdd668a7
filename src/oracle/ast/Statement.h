// Statement nodes of the Oracle AST: queries, DML, procedure calls, SET ROLE, and the program
// (one statement, or the statements of an anonymous BEGIN ... END block).
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "oracle/ast/Query.h"

namespace oracle::ast {

struct QueryStatement {
    std::unique_ptr<Query> query;
};

struct InsertStatement {
    TableRef table;
    std::vector<std::string> columns;
    std::vector<ExprPtr> values;   // VALUES (...) ...
    std::unique_ptr<Query> query;  // ... or INSERT ... SELECT
};

struct Assignment {
    std::string column;
    ExprPtr value;
};

struct UpdateStatement {
    TableRef table;
    std::vector<Assignment> assignments;
    ExprPtr where;
};

struct DeleteStatement {
    TableRef table;
    ExprPtr where;
};

// A procedure call of a block: a RoutineCall (or, before resolution, a Name or Call).
struct CallStatement {
    ExprPtr call;
};

struct SetRoleStatement {
    std::string role;
    std::string password;
};

struct Statement {
    SourcePos pos;
    std::variant<QueryStatement, InsertStatement, UpdateStatement, DeleteStatement, CallStatement,
                 SetRoleStatement>
        body;
};

struct Program {
    std::vector<Statement> statements;
};

}  // namespace oracle::ast
