// The rewrite passes between parser and emitter. Every pass has one signature, rewrites the
// program in place, refuses with DialectError what it cannot express, and runs from one ordered
// list (Pipeline.cpp).
#pragma once

#include <string_view>
#include <vector>

#include "oracle/ast/Statement.h"
#include "oracle/base/ColumnTypes.h"

namespace oracle::passes {

using PassFunction = void (*)(ast::Program&);

struct Pass {
    std::string_view name;
    PassFunction run;
};

// The passes in the order Translate() runs them.
const std::vector<Pass>& Pipeline();

// Runs the pipeline up to and including the pass named `last` (all passes when empty); tests run
// a prefix to see one pass at work.
void RunPipeline(ast::Program& program, std::string_view last = {});

// A source that names a query of a WITH clause becomes an inline view of that query.
void NamedQueriesToInlineViews(ast::Program& program);
// Turns dotted names and calls into columns, pseudo-columns, built-in and routine calls;
// refuses unknown functions.
void ResolveNames(ast::Program& program);
// START WITH ... CONNECT BY hierarchies become recursive queries walked depth first.
void ConnectByToRecursiveQueries(ast::Program& program);
// A scalar subquery of one value from DUAL alone is that value.
void DualScalarsToValues(ast::Program& program);
// Oracle's empty string is NULL.
void EmptyStringsToNull(ast::Program& program);
// A DECODE whose first result is NULL gives text: its other results are turned into text.
void DecodeResultTypes(ast::Program& program);
// UNION branches with a text and a number in one column are refused (ORA-01790).
void SetOperandTypesAgree(ast::Program& program);
// DUAL becomes an inline one-row source, so that no table is needed.
void DualToInlineRow(ast::Program& program);
// WHERE conditions with (+) become the ON conditions of LEFT JOINs.
void OuterJoinsToLeftJoins(ast::Program& program);
// A LEFT JOIN whose rows another WHERE condition can only satisfy when not NULL is inner.
void NullRejectedOuterJoinsToInner(ast::Program& program);
// Inner sources first (from a key-filtered one, in fixed order), then each LEFT JOIN after the
// sources its condition reads.
void OrderJoins(ast::Program& program);
// col = DECODE(:k, 0, col, :k) becomes a range on col that an index can serve.
void WildcardKeyFiltersToRanges(ast::Program& program);
// ROWNUM filters become row limits; ROWNUM in a select list numbers the rows.
void RownumToLimitAndNumbering(ast::Program& program);
// A scalar subquery raises ORA-01427 when it returns more than one row.
void SingleRowSubqueries(ast::Program& program);
// A column compared with date-shaped text compares as a date when it holds one.
void DateLiteralComparisons(ast::Program& program);
// The ORDER BY of an inline view orders the query around it when that has none.
void HoistInlineViewOrdering(ast::Program& program);

// Run after the pipeline, with what is known of the schema (they take it, unlike the passes of
// the list). DATE columns that a function or || turns into text, or that + and - take, are
// marked as dates:
void MarkDateColumns(ast::Program& program, const ColumnTypeLookup& columnTypes);
// Comparisons follow Oracle's rules for the types they compare: two CHARs (text literals, CHAR
// columns) with blank padding; a text literal against a NUMBER read as a number (ORA-01722),
// against a DATE column as a date in the session's format.
void CompareByOracleTypes(ast::Program& program, const ColumnTypeLookup& columnTypes);

}  // namespace oracle::passes
