// What may follow a function call's arguments: the OVER clause of an analytic function, and
// LISTAGG's WITHIN GROUP ordering.
#include "oracle/parser/ParserCore.h"

namespace oracle::parser {

using ast::ExprKind;
using ast::ExprPtr;
using ast::FrameBound;
using ast::MakeExpr;

// OVER ([PARTITION BY expr, ...] [ORDER BY ... [ROWS | RANGE frame]])
std::unique_ptr<ast::Window> ParserCore::ParseWindow() {
    ExpectKeyword("OVER");
    ExpectOperator("(");
    Nesting guard(*this);
    auto w = std::make_unique<ast::Window>();
    if (AcceptKeyword("PARTITION")) {
        ExpectKeyword("BY");
        do {
            w->partitionBy.push_back(ParseExpr());
        } while (AcceptOperator(","));
    }
    if (Peek().IsKeyword("ORDER")) {
        w->orderBy = ParseOrderBy();
    }
    if (Peek().IsKeyword("ROWS") || Peek().IsKeyword("RANGE")) {
        const Token& units = Next();
        if (w->orderBy.empty()) {
            throw DialectError("ORA-30485: missing ORDER BY expression in the window specification",
                               units.pos);
        }
        w->frameUnits = units.value;
        if (AcceptKeyword("BETWEEN")) {
            w->frameStart = ParseFrameBound();
            ExpectKeyword("AND");
            w->frameEnd = ParseFrameBound();
        } else {
            // A single bound starts the frame, which ends at the current row.
            w->frameStart = ParseFrameBound();
        }
    }
    ExpectOperator(")");
    return w;
}

// UNBOUNDED PRECEDING | UNBOUNDED FOLLOWING | CURRENT ROW | expr PRECEDING | expr FOLLOWING
ast::FrameBound ParserCore::ParseFrameBound() {
    FrameBound bound;
    if (AcceptKeyword("UNBOUNDED")) {
        if (AcceptKeyword("PRECEDING")) {
            bound.kind = FrameBound::Kind::UnboundedPreceding;
        } else {
            ExpectKeyword("FOLLOWING");
            bound.kind = FrameBound::Kind::UnboundedFollowing;
        }
        return bound;
    }
    if (AcceptKeyword("CURRENT")) {
        ExpectKeyword("ROW");
        bound.kind = FrameBound::Kind::CurrentRow;
        return bound;
    }
    bound.offset = ParseAdditive();
    if (AcceptKeyword("PRECEDING")) {
        bound.kind = FrameBound::Kind::Preceding;
    } else {
        ExpectKeyword("FOLLOWING");
        bound.kind = FrameBound::Kind::Following;
    }
    return bound;
}

// LISTAGG([DISTINCT] x [, sep]) WITHIN GROUP (ORDER BY k1 [DESC] [NULLS FIRST|LAST], ...) becomes
// the call LISTAGG(x, sep, 'order', k1, ...): `order` holds two letters per key, A or D for the
// direction and F or L for where NULLs sort, Oracle's default (last ascending, first descending)
// spelt out, after a U when DISTINCT leaves each value out after its first.
void ParserCore::ParseWithinGroup(ast::Expr& call) {
    if (call.names.size() != 1 || call.names[0] != "LISTAGG") {
        Unsupported("WITHIN GROUP of " + call.names.back(), Peek().pos);
    }
    if (call.args.empty() || call.args.size() > 2) {
        throw DialectError("ORA-00909: invalid number of arguments", call.pos);
    }
    if (call.args.size() == 1) {
        call.args.push_back(MakeExpr(ExprKind::Null, call.pos));
    }
    ExpectKeyword("WITHIN");
    ExpectKeyword("GROUP");
    ExpectOperator("(");
    std::vector<ast::OrderItem> keys = ParseOrderBy();
    ExpectOperator(")");
    std::string order = call.distinct ? "U" : "";
    call.distinct = false;
    for (const auto& key : keys) {
        const bool nullsFirst = key.nulls == ast::OrderItem::Nulls::Default
                                    ? key.descending
                                    : key.nulls == ast::OrderItem::Nulls::First;
        order += key.descending ? 'D' : 'A';
        order += nullsFirst ? 'F' : 'L';
    }
    call.args.push_back(MakeExpr(ExprKind::String, call.pos, order));
    for (auto& key : keys) {
        call.args.push_back(std::move(key.expr));
    }
}

}  // namespace oracle::parser
