// The expression half of the emitter; queries nested in expressions go back to the query half
// through a callback, so that the two halves stay in their own files.
#pragma once

#include <functional>
#include <string>

#include "oracle/ast/Query.h"

namespace oracle::emitter {

struct DatePiece;

using QueryWriter = std::function<std::string(const ast::Query&, const std::string& indent)>;

class ExprWriter {
  public:
    ExprWriter(QueryWriter queryWriter, std::string indent)
        : queryWriter_(std::move(queryWriter)), indent_(std::move(indent)) {}

    std::string Write(const ast::Expr& e);
    // ORDER BY keys with Oracle's NULL placement spelt out: last ascending, first descending,
    // where SQLite's default is the opposite.
    std::string OrderBy(const std::vector<ast::OrderItem>& items);

  private:
    struct Text;
    struct Program;
    Text Emit(const ast::Expr& e);
    Text EmitValue(const ast::Expr& e);
    std::string Operand(const ast::Expr& e, int atLeast);
    std::string List(const std::vector<ast::ExprPtr>& args, std::size_t from);
    std::string Subquery(const ast::Query& q);
    // An argument of an ora_* function that reads it as text where it can.
    std::string Argument(const ast::Expr& e, bool keepNumber);
    // AnalyticEmitter.cpp: a call with its OVER clause.
    std::string Over(const ast::Window& w);
    std::string FrameBound(const ast::FrameBound& bound);
    std::string AnalyticCall(const ast::Expr& e);

    // ArithmeticEmitter.cpp: + - * / and signs as ora_arith calls, || as ora_concat calls.
    static bool IsArithmetic(const ast::Expr& e);
    static bool IsNative(const ast::Expr& e);
    std::string ArithmeticCall(const ast::Expr& e, const char* function = "ora_arith");
    int AddToProgram(const ast::Expr& e, Program& program);
    std::string Concatenation(const ast::Expr& e);
    // DatePieces.h: the one TO_CHAR call that gives a piece of a date's text.
    std::string DatePieceCall(const DatePiece& piece);

    QueryWriter queryWriter_;
    std::string indent_;
};

}  // namespace oracle::emitter
