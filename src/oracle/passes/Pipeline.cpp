// The ordered list of passes. The queries of WITH clauses are inlined first, so that every later
// pass sees plain inline views; names resolve next since every later pass reads resolved nodes;
// hierarchies become recursive queries over the sources as written, before any pass rewrites
// those sources (DUAL, joins), so that the later passes treat the sources inside them as any;
// a value selected from DUAL alone is taken out before DUAL becomes a row source; types are
// settled and checked on the query as written; joins are rewritten and made inner where
// possible; key filters become ranges before the joins are ordered from them; ROWNUM is
// rewritten before subqueries are counted (a limit of one needs no count) and before ordering
// is hoisted, so that a hoisted ORDER BY lands above the row limit it must precede.
#include "oracle/passes/Pass.h"

namespace oracle::passes {

const std::vector<Pass>& Pipeline() {
    static const std::vector<Pass> kPasses = {
        {"NamedQueriesToInlineViews", NamedQueriesToInlineViews},
        {"ResolveNames", ResolveNames},
        {"ConnectByToRecursiveQueries", ConnectByToRecursiveQueries},
        {"DualScalarsToValues", DualScalarsToValues},
        {"EmptyStringsToNull", EmptyStringsToNull},
        {"DecodeResultTypes", DecodeResultTypes},
        {"SetOperandTypesAgree", SetOperandTypesAgree},
        {"DualToInlineRow", DualToInlineRow},
        {"OuterJoinsToLeftJoins", OuterJoinsToLeftJoins},
        {"NullRejectedOuterJoinsToInner", NullRejectedOuterJoinsToInner},
        {"WildcardKeyFiltersToRanges", WildcardKeyFiltersToRanges},
        {"OrderJoins", OrderJoins},
        {"RownumToLimitAndNumbering", RownumToLimitAndNumbering},
        {"SingleRowSubqueries", SingleRowSubqueries},
        {"DateLiteralComparisons", DateLiteralComparisons},
        {"HoistInlineViewOrdering", HoistInlineViewOrdering},
    };
    return kPasses;
}

void RunPipeline(ast::Program& program, std::string_view last) {
    for (const auto& pass : Pipeline()) {
        pass.run(program);
        if (pass.name == last) {
            return;
        }
    }
}

}  // namespace oracle::passes
