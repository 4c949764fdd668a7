// Statements: a query, INSERT, UPDATE, DELETE (FROM optional, as Oracle allows), SET ROLE, and
// anonymous blocks made of procedure calls and DML. Any other PL/SQL is refused by name.
#include "oracle/parser/ParserCore.h"

namespace oracle::parser {

using ast::ExprKind;

ast::Program ParserCore::ParseProgram() {
    ast::Program program;
    if (Peek().IsKeyword("DECLARE")) {
        Unsupported("DECLARE", Peek().pos);
    }
    if (Peek().IsKeyword("BEGIN")) {
        ParseBlock(program);
    } else {
        program.statements.push_back(ParseStatement(false));
        AcceptOperator(";");
    }
    if (Peek().kind != TokenKind::End) {
        Fail("end of statement");
    }
    return program;
}

void ParserCore::ParseBlock(ast::Program& program) {
    ExpectKeyword("BEGIN");
    while (!Peek().IsKeyword("END")) {
        if (Peek().IsKeyword("NULL") && Peek(1).IsOperator(";")) {
            Next();  // the empty statement does nothing
        } else {
            program.statements.push_back(ParseStatement(true));
        }
        ExpectOperator(";");
    }
    Next();
    ExpectOperator(";");
}

ast::Statement ParserCore::ParseStatement(bool inBlock) {
    const Token& t = Peek();
    if (t.IsKeyword("INSERT")) {
        return ParseInsert();
    }
    if (t.IsKeyword("UPDATE")) {
        return ParseUpdate();
    }
    if (t.IsKeyword("DELETE")) {
        return ParseDelete();
    }
    if (inBlock) {
        for (std::string_view word :
             {"SELECT",    "IF",     "LOOP",   "FOR",      "WHILE",     "BEGIN",   "DECLARE",
              "EXCEPTION", "RETURN", "COMMIT", "ROLLBACK", "SAVEPOINT", "EXECUTE", "OPEN",
              "FETCH",     "CLOSE",  "RAISE",  "GOTO",     "CASE",      "MERGE",   "LOCK"}) {
            RefuseIfKeyword(word, std::string(word) + " in a block");
        }
        return ParseCall();
    }
    if (t.IsKeyword("SELECT") || t.IsKeyword("WITH") || t.IsOperator("(")) {
        ast::Statement st;
        st.pos = t.pos;
        st.body = ast::QueryStatement{ParseQuery()};
        return st;
    }
    if (t.IsKeyword("SET") && Peek(1).IsKeyword("ROLE")) {
        return ParseSetRole();
    }
    for (std::string_view word :
         {"MERGE", "CALL", "LOCK", "COMMIT", "ROLLBACK", "SAVEPOINT", "CREATE", "ALTER", "DROP",
          "TRUNCATE", "GRANT", "REVOKE", "SET", "EXPLAIN", "COMMENT", "RENAME", "ANALYZE"}) {
        RefuseIfKeyword(word, std::string(word) + " statement");
    }
    Fail("a statement");
}

ast::Statement ParserCore::ParseInsert() {
    ast::Statement st;
    st.pos = Next().pos;
    ast::InsertStatement ins;
    ExpectKeyword("INTO");
    ins.table.pos = Peek().pos;
    ParseTableName(ins.table);
    if (AtName()) {
        Unsupported("alias of an INSERT target", Peek().pos);
    }
    if (Peek().IsOperator("(") && !Peek(1).IsKeyword("SELECT")) {
        Next();
        do {
            ins.columns.push_back(Identifier("a column name"));
        } while (AcceptOperator(","));
        ExpectOperator(")");
    }
    if (AcceptKeyword("VALUES")) {
        ExpectOperator("(");
        do {
            ins.values.push_back(ParseExpr());
        } while (AcceptOperator(","));
        ExpectOperator(")");
    } else if (Peek().IsKeyword("SELECT") || Peek().IsKeyword("WITH") || Peek().IsOperator("(")) {
        ins.query = ParseQuery();
    } else {
        Fail("VALUES or SELECT");
    }
    RefuseIfKeyword("RETURNING", "RETURNING");
    st.body = std::move(ins);
    return st;
}

ast::Statement ParserCore::ParseUpdate() {
    ast::Statement st;
    st.pos = Next().pos;
    ast::UpdateStatement up;
    up.table.pos = Peek().pos;
    ParseTableName(up.table);
    up.table.alias = ParseAlias();
    ExpectKeyword("SET");
    do {
        if (Peek().IsOperator("(")) {
            Unsupported("SET of a column list", Peek().pos);
        }
        ast::Assignment a;
        a.column = Identifier("a column name");
        while (AcceptOperator(".")) {
            a.column = Identifier("a column name");  // the column is the last part of T.C
        }
        ExpectOperator("=");
        a.value = ParseExpr();
        up.assignments.push_back(std::move(a));
    } while (AcceptOperator(","));
    if (AcceptKeyword("WHERE")) {
        up.where = ParseExpr();
    }
    RefuseIfKeyword("RETURNING", "RETURNING");
    st.body = std::move(up);
    return st;
}

ast::Statement ParserCore::ParseDelete() {
    ast::Statement st;
    st.pos = Next().pos;
    ast::DeleteStatement del;
    AcceptKeyword("FROM");
    del.table.pos = Peek().pos;
    ParseTableName(del.table);
    del.table.alias = ParseAlias();
    if (AcceptKeyword("WHERE")) {
        del.where = ParseExpr();
    }
    RefuseIfKeyword("RETURNING", "RETURNING");
    st.body = std::move(del);
    return st;
}

ast::Statement ParserCore::ParseSetRole() {
    ast::Statement st;
    st.pos = Next().pos;
    Next();
    ast::SetRoleStatement role;
    for (std::string_view word : {"ALL", "NONE"}) {
        RefuseIfKeyword(word, "SET ROLE " + std::string(word));
    }
    role.role = Identifier("a role name");
    if (Peek().IsOperator(",")) {
        Unsupported("SET ROLE of several roles", Peek().pos);
    }
    ExpectKeyword("IDENTIFIED");
    ExpectKeyword("BY");
    // Never describe the token here in an error: it is the password.
    const Token& password = Peek();
    if (password.kind == TokenKind::QuotedIdentifier) {
        role.password = password.value;
    } else if (password.kind == TokenKind::Identifier) {
        // Passwords are case-sensitive: keep the letters as written.
        role.password = std::string(sql_.substr(password.offset, password.length));
    } else {
        throw DialectError("expected a password", password.pos);
    }
    Next();
    st.body = std::move(role);
    return st;
}

ast::Statement ParserCore::ParseCall() {
    ast::Statement st;
    st.pos = Peek().pos;
    if (!AtName()) {
        Fail("a statement");
    }
    ast::ExprPtr call = ParseNameOrCall();
    if (Peek().IsOperator(":=")) {
        Unsupported("assignment in a block", Peek().pos);
    }
    if (call->outerJoin) {
        Fail("';'");
    }
    st.body = ast::CallStatement{std::move(call)};
    return st;
}

}  // namespace oracle::parser
