// Expression nodes of the Oracle AST. One node type with a kind keeps the passes' tree walks
// short; each kind documents which fields it uses.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "oracle/base/DialectError.h"

namespace oracle::ast {

struct Query;

enum class ExprKind {
    Name,         // names: dotted name as written, not yet resolved (A, T.A, S.PKG.F)
    Call,         // names + args: function call as written, not yet resolved
    Column,       // names: [qualifier,] column; outerJoin when marked (+)
    BuiltinCall,  // text: SQLite function to call (ora_nvl, count); args
    RoutineCall,  // text: qualified routine name as written (VELQA.PKG.F); args
    String,       // text: value
    Number,       // text: as written
    Null,
    Bind,       // text: name without colon; bindIndex: 1-based occurrence in the statement text
    Star,       // names: optional qualifier of T.*; COUNT(*) argument when names is empty
    Sysdate,    // SYSDATE
    Rownum,     // ROWNUM before the ROWNUM pass rewrites it
    RowNumber,  // numbering of the rows of its query block (what ROWNUM becomes in a select list)
    RowId,      // names: optional qualifier; the row's identity
    Unary,      // text: "-", "+" or "NOT"; args[0]
    Binary,     // text: operator (AND OR = <> < > <= >= + - * / ||); args[0], args[1]; a
                // || chain has all its operands in args
    IsNull,     // args[0]; negated for IS NOT NULL
    Between,    // args: tested, low, high; negated
    InList,     // args: tested, items...; negated
    InQuery,    // args[0]; query; negated
    Like,       // args: tested, pattern[, escape]; negated
    Exists,     // query
    Case,       // args: [operand,] when, then, ... [, else]; caseOperand, caseElse
    Subquery,   // query: scalar subquery
    Hierarchy,  // text: LEVEL, CONNECT_BY_ISLEAF or CONNECT_BY_ISCYCLE, pseudo-columns of a
                // CONNECT BY query (PRIOR and CONNECT_BY_ROOT are Unary operators)
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;
struct Window;

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
    enum class Nulls { Default, First, Last } nulls = Nulls::Default;
};

struct Expr {
    Expr();
    Expr(ExprKind k, SourcePos p);
    Expr(Expr&&) noexcept;
    Expr& operator=(Expr&&) noexcept;
    ~Expr();

    ExprKind kind = ExprKind::Null;
    SourcePos pos;
    std::vector<std::string> names;
    std::string text;
    std::vector<ExprPtr> args;
    std::unique_ptr<Query> query;
    int bindIndex = 0;
    int height = 1;  // levels of the tree below and including this node; bounds recursion
    bool negated = false;
    bool outerJoin = false;
    bool caseOperand = false;
    bool caseElse = false;
    // The operand whose collation a comparison takes (the left of a comparison, the tested
    // value of BETWEEN and IN, a simple CASE's operand) compares with blank padding: both sides
    // are CHARs.
    bool blankPadded = false;
    // An aggregate over the distinct values of its argument: COUNT(DISTINCT x).
    bool distinct = false;
    // The OVER clause of an analytic function call.
    std::unique_ptr<Window> window;
};

// One end of an analytic window's frame; `offset` for the PRECEDING and FOLLOWING of a value.
struct FrameBound {
    enum class Kind {
        UnboundedPreceding,
        Preceding,
        CurrentRow,
        Following,
        UnboundedFollowing
    } kind = Kind::CurrentRow;
    ExprPtr offset;
};

// OVER (PARTITION BY ... ORDER BY ... ROWS|RANGE ...). Without a frame the window is Oracle's
// default, which SQLite shares: with ORDER BY from the partition's first row to the current
// row's last peer, else the whole partition.
struct Window {
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> orderBy;
    std::string frameUnits;  // "ROWS" or "RANGE"; empty when no frame was written
    FrameBound frameStart;
    FrameBound frameEnd;
};

// Calls `fn` on each expression slot of the window: partition keys, order keys, frame offsets.
void ForEachWindowSlot(Window& w, const std::function<void(ExprPtr&)>& fn);

ExprPtr MakeExpr(ExprKind kind, SourcePos pos);
ExprPtr MakeExpr(ExprKind kind, SourcePos pos, std::string text);
// A binary node over two operands; its height follows theirs.
ExprPtr MakeBinary(std::string op, ExprPtr left, ExprPtr right);
// Copy of a node without children or subquery (a column, literal, bind variable).
ExprPtr CopyLeaf(const Expr& leaf);
// Recomputes `height` from the children and the subquery.
void UpdateHeight(Expr& e);

// The conjuncts of an AND tree, left to right; the tree is consumed.
std::vector<ExprPtr> SplitConjuncts(ExprPtr condition);
// The AND of the conjuncts, or null when there are none.
ExprPtr JoinConjuncts(std::vector<ExprPtr> conjuncts);

}  // namespace oracle::ast
