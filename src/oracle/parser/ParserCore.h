// The recursive-descent parser behind Parse(), shared by its three source files (expressions,
// queries, statements). Nesting is bounded so that no input can exhaust the stack.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "oracle/ast/Statement.h"
#include "oracle/lexer/Token.h"

namespace oracle::parser {

// Deepest nesting of parentheses, subqueries and operator chains accepted; far beyond any
// statement the module writes, far below what the walks over the tree could not handle.
inline constexpr int kMaxNesting = 200;

class ParserCore {
  public:
    ParserCore(std::string_view sql, std::vector<Token> tokens);

    ast::Program ParseProgram();

    // Expressions (ExpressionParser.cpp).
    ast::ExprPtr ParseExpr();

    // Queries (QueryParser.cpp).
    std::unique_ptr<ast::Query> ParseQuery();

  private:
    // Guards one level of recursion.
    class Nesting {
      public:
        explicit Nesting(ParserCore& p);
        ~Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

      private:
        ParserCore& p_;
    };

    // Token access.
    const Token& Peek(std::size_t ahead = 0) const;
    const Token& Next();
    bool AcceptKeyword(std::string_view kw);
    bool AcceptOperator(std::string_view op);
    void ExpectKeyword(std::string_view kw);
    void ExpectOperator(std::string_view op);
    [[noreturn]] void Fail(const std::string& expected) const;
    [[noreturn]] static void Unsupported(const std::string& what, SourcePos pos);
    void RefuseIfKeyword(std::string_view kw, const std::string& construct);
    std::string Identifier(const char* what);
    bool AtName() const;
    void CheckHeight(const ast::Expr& e) const;
    std::string SourceText(std::size_t fromToken, std::size_t toToken) const;

    // Expressions.
    ast::ExprPtr ParseOr();
    ast::ExprPtr ParseAnd();
    ast::ExprPtr ParseNot();
    ast::ExprPtr ParseComparison();
    ast::ExprPtr ParseAdditive();
    ast::ExprPtr ParseMultiplicative();
    ast::ExprPtr ParseUnary();
    ast::ExprPtr ParsePrimary();
    ast::ExprPtr ParseParenthesized();
    ast::ExprPtr ParseCase();
    ast::ExprPtr ParseDateLiteral();
    ast::ExprPtr ParseTrim();
    ast::ExprPtr ParseCast();
    ast::ExprPtr ParseNameOrCall();
    // The arguments of a call; `listAgg` also takes LISTAGG's ON OVERFLOW clause.
    std::vector<ast::ExprPtr> ParseArguments(bool& distinct, bool listAgg);
    void RefuseNullsTreatment();

    // After a call's arguments (AnalyticParser.cpp).
    std::unique_ptr<ast::Window> ParseWindow();
    ast::FrameBound ParseFrameBound();
    void ParseWithinGroup(ast::Expr& call);
    ast::ExprPtr Predicate(ast::ExprPtr tested, bool negated);

    // Queries.
    ast::Select ParseSelect();
    void ParseSelectItems(ast::Select& s);
    void ParseFrom(ast::Select& s);
    ast::TableRef ParseTableRef();
    void ParseTableName(ast::TableRef& t);
    std::string ParseAlias();
    std::vector<ast::OrderItem> ParseOrderBy();
    std::vector<ast::OrderItem> ParseOrderItems();
    void ParseWith(ast::Query& q);
    void ParseHierarchy(ast::Select& s);

    // Statements (StatementParser.cpp).
    ast::Statement ParseStatement(bool inBlock);
    void ParseBlock(ast::Program& program);
    ast::Statement ParseInsert();
    ast::Statement ParseUpdate();
    ast::Statement ParseDelete();
    ast::Statement ParseSetRole();
    ast::Statement ParseCall();

    std::string_view sql_;
    std::vector<Token> tokens_;
    std::size_t i_ = 0;
    int depth_ = 0;
    int binds_ = 0;
};

// True for words that end an expression or clause and so can be neither an alias nor a name.
bool IsReservedWord(std::string_view word);

}  // namespace oracle::parser
