// The recursive query that a hierarchical query block becomes (ConnectByToRecursiveQueries):
// the names of its sources and columns, the nodes that both the block's rewrite and the tree
// build, and the assembly of the tree from what the block reads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "oracle/ast/Query.h"

namespace oracle::passes::hierarchy {

inline constexpr const char* kTree = "CONNECT_BY$TREE";      // the recursive query's own name
inline constexpr const char* kHierarchy = "CONNECT_BY$H";    // the tree in the rewritten block
inline constexpr const char* kRow = "CONNECT_BY$ROW";        // a candidate row
inline constexpr const char* kParent = "CONNECT_BY$PARENT";  // the tree row being extended
inline constexpr const char* kRank = "CONNECT_BY$RANK";
inline constexpr const char* kKey = "CONNECT_BY$KEY";
inline constexpr const char* kLevel = "CONNECT_BY$LEVEL";
inline constexpr const char* kOrder = "CONNECT_BY$ORDER";
inline constexpr const char* kAncestors = "CONNECT_BY$ANCESTORS";

// The candidates' copy of the block's column number `index` (from 0), and the tree's column of
// the carried value number `index`.
std::string ColumnName(std::size_t index);
std::string CarriedName(std::size_t index);

ast::ExprPtr Col(const std::string& source, const std::string& column, SourcePos pos);
ast::ExprPtr Lit(ast::ExprKind kind, const char* text, SourcePos pos);
// Oracle's || over the parts.
ast::ExprPtr Concat(std::vector<ast::ExprPtr> parts);
ast::ExprPtr Case(ast::ExprPtr when, ast::ExprPtr then, ast::ExprPtr otherwise);
// The candidate row repeats the PRIOR values of `tree`'s row or of one of its ancestors.
ast::ExprPtr ClosesLoop(const std::string& tree, SourcePos pos);

template <typename... T>
std::vector<ast::ExprPtr> List(T... e) {
    std::vector<ast::ExprPtr> out;
    (out.push_back(std::move(e)), ...);
    return out;
}

// A value the tree carries from row to row (CONNECT_BY_ROOT x, PRIOR x, SYS_CONNECT_BY_PATH).
struct Carried {
    ast::ExprPtr root;  // its value on a root row (CONNECT_BY$ROW)
    ast::ExprPtr step;  // its value on a child row, from the parent's (CONNECT_BY$PARENT)
};

// What the tree is built from, the block's expressions already rewritten to read the
// candidates' columns.
struct TreeParts {
    std::vector<ast::ExprPtr> columns;     // the block's columns, as the sources name them
    std::vector<ast::OrderItem> siblings;  // ORDER SIBLINGS BY keys, over the sources
    std::vector<ast::ExprPtr> priorKeys;   // the operands of PRIOR, over the sources
    std::vector<ast::TableRef> from;       // the block's sources
    std::vector<ast::ExprPtr> joins;       // the join conditions among them
    ast::ExprPtr startWith;                // over CONNECT_BY$ROW; null: every row is a root
    ast::ExprPtr connectBy;                // over CONNECT_BY$ROW and CONNECT_BY$PARENT
    std::vector<Carried> carried;
    std::vector<ast::Select*> probes;  // child tests that read the candidates as CONNECT_BY$ROW
    bool noCycle = false;
};

// The order the tree hands its rows on in: none asked for; the walk's (a column CONNECT_BY$ORDER
// of the ranks down from the root, ten digits a level); or by LEVEL where the walk is one chain
// (a single candidate row), which keeps a long chain from growing a long key.
enum class TreeOrder { None, Walk, Chain };

// The recursive query of the hierarchy.
std::unique_ptr<ast::Query> BuildTree(TreeParts parts, TreeOrder order, SourcePos pos);

}  // namespace oracle::passes::hierarchy
