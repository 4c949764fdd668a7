// Expressions and conditions, by Oracle's precedence: OR, AND, NOT, comparisons and predicates,
// + - ||, * /, unary signs, primaries.
#include "oracle/ast/Query.h"
#include "oracle/parser/ParserCore.h"
#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/decimal/Decimal.h"

namespace oracle::parser {

using ast::ExprKind;
using ast::ExprPtr;
using ast::MakeExpr;

// Entry for a full expression, at the loosest level. Each level below reads its operands with the
// next tighter one, so precedence comes from the call chain alone: a OR b AND c becomes OR(a,
// AND(b, c)).
ExprPtr ParserCore::ParseExpr() {
    return ParseOr();
}

// The loop makes the tree lean left: a OR b OR c becomes OR(OR(a, b), c). Such a chain grows the
// tree by a level per operator without deeper recursion, so the Nesting guard does not notice it;
// CheckHeight after each step does.
ExprPtr ParserCore::ParseOr() {
    ExprPtr left = ParseAnd();
    while (AcceptKeyword("OR")) {
        left = ast::MakeBinary("OR", std::move(left), ParseAnd());
        CheckHeight(*left);
    }
    return left;
}

ExprPtr ParserCore::ParseAnd() {
    ExprPtr left = ParseNot();
    while (AcceptKeyword("AND")) {
        left = ast::MakeBinary("AND", std::move(left), ParseNot());
        CheckHeight(*left);
    }
    return left;
}

// NOT binds looser than a comparison, so NOT a = b negates the whole of a = b. It calls itself for
// NOT NOT a, which is why it takes a nesting level, but only once a NOT is really there.
ExprPtr ParserCore::ParseNot() {
    if (!Peek().IsKeyword("NOT")) {
        return ParseComparison();
    }
    Nesting guard(*this);
    auto e = MakeExpr(ExprKind::Unary, Next().pos, "NOT");
    e->args.push_back(ParseNot());
    ast::UpdateHeight(*e);
    return e;
}

// Reads at most one comparison or predicate after the first operand. In a = b = c the second = is
// left unread for the caller, which then reports it as unexpected or handles it.
ExprPtr ParserCore::ParseComparison() {
    ExprPtr left = ParseAdditive();
    // Operators are compared as whole tokens, so trying < before <= cannot cut a longer operator
    // short.
    for (std::string_view op : {"=", "<>", "!=", "^=", "<", ">", "<=", ">="}) {
        if (Peek().IsOperator(op)) {
            Next();
            // ANY and SOME are not reserved words, so without this check x = ANY (1, 2) would be
            // read as a call of a function named ANY.
            for (std::string_view quantifier : {"ANY", "SOME", "ALL"}) {
                RefuseIfKeyword(quantifier, "comparison with " + std::string(quantifier));
            }
            // The three spellings of "not equal" are folded into <> here, so the tree holds a
            // single form.
            const bool notEqual = op == "!=" || op == "^=";
            auto e = ast::MakeBinary(notEqual ? "<>" : std::string(op), std::move(left),
                                     ParseAdditive());
            CheckHeight(*e);
            return e;
        }
    }
    if (AcceptKeyword("IS")) {
        // The position is taken from the left operand before that operand is moved into the node
        // further down.
        auto e = MakeExpr(ExprKind::IsNull, left->pos);
        e->negated = AcceptKeyword("NOT");
        ExpectKeyword("NULL");
        e->args.push_back(std::move(left));
        ast::UpdateHeight(*e);
        return e;
    }
    // NOT is taken here only when the next word shows that it belongs to a predicate. Otherwise
    // both tokens stay unread, and the caller sees the NOT.
    const bool negated =
        Peek().IsKeyword("NOT") &&
        (Peek(1).IsKeyword("LIKE") || Peek(1).IsKeyword("BETWEEN") || Peek(1).IsKeyword("IN"));
    if (negated) {
        Next();
    }
    if (Peek().IsKeyword("LIKE") || Peek().IsKeyword("BETWEEN") || Peek().IsKeyword("IN")) {
        return Predicate(std::move(left), negated);
    }
    return left;
}

// The caller has checked that the current token is LIKE, BETWEEN or IN, so the last branch takes
// IN for granted. The tested expression is the first argument in each form; the pattern and
// escape, the two bounds or the list items follow it in written order.
ExprPtr ParserCore::Predicate(ExprPtr tested, bool negated) {
    const Token& keyword = Next();
    ExprPtr e;
    if (keyword.value == "LIKE") {
        e = MakeExpr(ExprKind::Like, tested->pos);
        e->args.push_back(std::move(tested));
        e->args.push_back(ParseAdditive());
        if (AcceptKeyword("ESCAPE")) {
            e->args.push_back(ParseAdditive());
        }
    } else if (keyword.value == "BETWEEN") {
        e = MakeExpr(ExprKind::Between, tested->pos);
        e->args.push_back(std::move(tested));
        // The bounds are read below the level of AND, so that the AND between them is not taken as
        // a logical operator: x BETWEEN 1 AND 2 AND y = 3 ends the predicate after 2.
        e->args.push_back(ParseAdditive());
        ExpectKeyword("AND");
        e->args.push_back(ParseAdditive());
    } else {
        ExpectOperator("(");
        Nesting guard(*this);
        // A query is recognised by its first word. Anything else is a list of at least one item,
        // as an empty pair of parentheses fails in ParsePrimary.
        if (Peek().IsKeyword("SELECT") || Peek().IsKeyword("WITH")) {
            e = MakeExpr(ExprKind::InQuery, tested->pos);
            e->args.push_back(std::move(tested));
            e->query = ParseQuery();
        } else {
            e = MakeExpr(ExprKind::InList, tested->pos);
            e->args.push_back(std::move(tested));
            do {
                e->args.push_back(ParseExpr());
            } while (AcceptOperator(","));
        }
        ExpectOperator(")");
    }
    e->negated = negated;
    // The order matters: CheckHeight reads the height that UpdateHeight has just worked out from
    // the arguments.
    ast::UpdateHeight(*e);
    CheckHeight(*e);
    return e;
}

// The operators + - and || share one level and group from the left, so a - b || c concatenates the
// difference with c.
ExprPtr ParserCore::ParseAdditive() {
    ExprPtr left = ParseMultiplicative();
    for (;;) {
        const Token& t = Peek();
        if (!(t.IsOperator("+") || t.IsOperator("-") || t.IsOperator("||"))) {
            return left;
        }
        std::string op = Next().value;
        // Parentheses leave no node behind, so (a || b) || c is merged into one node of three
        // operands too, while a || (b || c) keeps its inner node on the right. After a || b + c
        // the left side is a + node, and a further || starts a new chain.
        if (op == "||" && left->kind == ExprKind::Binary && left->text == "||") {
            // Concatenation is associative: a chain is one node of many operands, however long.
            left->args.push_back(ParseMultiplicative());
            // The operand was added to an existing node, so its height has to be worked out again
            // before the check below.
            ast::UpdateHeight(*left);
        } else {
            left = ast::MakeBinary(std::move(op), std::move(left), ParseMultiplicative());
        }
        CheckHeight(*left);
    }
}

// Groups from the left as well, which matters for division: 8 / 4 * 2 is (8 / 4) * 2, that is 4.
ExprPtr ParserCore::ParseMultiplicative() {
    ExprPtr left = ParseUnary();
    while (Peek().IsOperator("*") || Peek().IsOperator("/")) {
        std::string op = Next().value;
        left = ast::MakeBinary(std::move(op), std::move(left), ParseUnary());
        CheckHeight(*left);
    }
    return left;
}

// Signs, and the operators of hierarchical queries: PRIOR (the parent row's value) and
// CONNECT_BY_ROOT (the root row's), which bind as tightly.
ExprPtr ParserCore::ParseUnary() {
    // PRIOR is reserved and so is an operator wherever it stands here. CONNECT_BY_ROOT is not
    // reserved and may be a plain name, so it counts as an operator only before a parenthesis, a
    // quoted name or an unreserved word: CONNECT_BY_ROOT ename is the operator, CONNECT_BY_ROOT =
    // 1 is a name.
    const Token& after = Peek(1);
    const bool operandFollows =
        after.IsOperator("(") || after.kind == TokenKind::QuotedIdentifier ||
        (after.kind == TokenKind::Identifier && !IsReservedWord(after.value));
    const bool hierarchical =
        Peek().IsKeyword("PRIOR") || (Peek().IsKeyword("CONNECT_BY_ROOT") && operandFollows);
    if (!(Peek().IsOperator("-") || Peek().IsOperator("+") || hierarchical)) {
        return ParsePrimary();
    }
    Nesting guard(*this);
    const Token& sign = Next();
    auto e = MakeExpr(ExprKind::Unary, sign.pos, sign.value);
    // The operand is read at this same level, so signs can be stacked, and a sign binds tighter
    // than * and /: -a * b multiplies the negated a.
    e->args.push_back(ParseUnary());
    ast::UpdateHeight(*e);
    return e;
}

namespace {

// A number literal as a NUMBER holds it: beyond its range it is refused as Oracle refuses it
// (SQLite would read an infinity), below it it is zero.
ExprPtr NumberLiteral(const Token& t) {
    const auto value = ParseDecimal(t.value, '.');
    // A zero has no magnitude to test and keeps its text, as does a literal that ParseDecimal
    // gives no value for. The sign is not part of the token, so -x is checked by the size of x.
    if (value && !value->IsZero()) {
        if (value->pointPos > kNumberLargestPointPos) {
            throw DialectError(ora::kNumericOverflow, t.pos);
        }
        if (value->pointPos < kNumberSmallestPointPos) {
            return MakeExpr(ExprKind::Number, t.pos, "0");
        }
    }
    return MakeExpr(ExprKind::Number, t.pos, t.value);
}

}  // namespace

// Parentheses, CASE, call arguments and subqueries all come back through here, so this guard
// bounds the recursion of nested expressions. The token decides the branch; words are tested in an
// order that matters, described below.
ExprPtr ParserCore::ParsePrimary() {
    Nesting guard(*this);
    const Token& t = Peek();
    switch (t.kind) {
        case TokenKind::Number:
            return NumberLiteral(Next());
        case TokenKind::String:
            // t refers to the token itself, which stays unchanged when Next moves on, so the order
            // in which the arguments are evaluated makes no difference.
            return MakeExpr(ExprKind::String, t.pos, Next().value);
        case TokenKind::BindVariable: {
            auto e = MakeExpr(ExprKind::Bind, t.pos, Next().value);
            // Indexes start at 1 and count occurrences, not names: :A, :B, :A get 1, 2 and 3.
            e->bindIndex = ++binds_;
            return e;
        }
        case TokenKind::QuotedIdentifier:
            return ParseNameOrCall();
        case TokenKind::Operator:
            if (t.IsOperator("(")) {
                return ParseParenthesized();
            }
            // Fail does not return, so control cannot run on into the next case.
            Fail("an expression");
        case TokenKind::Identifier:
            break;
        case TokenKind::End:
            Fail("an expression");
    }
    // NULL, CASE and EXISTS are reserved words that may start an expression, so they have to be
    // handled before the general refusal of reserved words further down.
    if (t.IsKeyword("NULL")) {
        return MakeExpr(ExprKind::Null, Next().pos);
    }
    if (t.IsKeyword("CASE")) {
        return ParseCase();
    }
    if (t.IsKeyword("EXISTS")) {
        auto e = MakeExpr(ExprKind::Exists, Next().pos);
        ExpectOperator("(");
        e->query = ParseQuery();
        ExpectOperator(")");
        ast::UpdateHeight(*e);
        CheckHeight(*e);
        return e;
    }
    // DATE is not reserved and may name a column; only a string right after it makes it a literal.
    // TIMESTAMP and INTERVAL below are told apart in the same way.
    if (t.IsKeyword("DATE") && Peek(1).kind == TokenKind::String) {
        return ParseDateLiteral();
    }
    for (std::string_view typed : {"TIMESTAMP", "INTERVAL"}) {
        if (t.IsKeyword(typed) && Peek(1).kind == TokenKind::String) {
            Unsupported(std::string(typed) + " literal", t.pos);
        }
    }
    // Stops a clause word from being read as a column: in SELECT FROM t the error is reported at
    // FROM.
    if (IsReservedWord(t.value)) {
        Fail("an expression");
    }
    // TRIM and CAST have argument syntax of their own, but without a parenthesis they are ordinary
    // names.
    if (t.IsKeyword("TRIM") && Peek(1).IsOperator("(")) {
        return ParseTrim();
    }
    if (t.IsKeyword("CAST") && Peek(1).IsOperator("(")) {
        return ParseCast();
    }
    return ParseNameOrCall();
}

// DATE 'YYYY-MM-DD', the ANSI date literal, is the date TO_DATE reads from the text with that
// model (a date without time; a text that is no such date raises TO_DATE's errors).
ExprPtr ParserCore::ParseDateLiteral() {
    // The caller has already seen DATE and the string after it, so both are taken without a check.
    auto e = MakeExpr(ExprKind::Call, Next().pos);
    e->names.push_back("TO_DATE");
    const Token& text = Next();
    e->args.push_back(MakeExpr(ExprKind::String, text.pos, text.value));
    e->args.push_back(MakeExpr(ExprKind::String, text.pos, "YYYY-MM-DD"));
    ast::UpdateHeight(*e);
    return e;
}

// TRIM([LEADING | TRAILING | BOTH] [c] FROM s) becomes the call TRIM(s, c, side) with side 'L',
// 'T' or 'B' and c a blank when not given; TRIM(s) stays as written.
ExprPtr ParserCore::ParseTrim() {
    auto e = MakeExpr(ExprKind::Call, Next().pos);
    e->names.push_back("TRIM");
    ExpectOperator("(");
    std::string side = "B";
    bool sideGiven = false;
    // At most one side word is taken, and its first letter becomes the side: LEADING gives L.
    for (std::string_view word : {"LEADING", "TRAILING", "BOTH"}) {
        if (!sideGiven && AcceptKeyword(word)) {
            side = std::string(1, word[0]);
            sideGiven = true;
        }
    }
    ExprPtr character;
    // FROM straight away means that no character was written, as in TRIM(LEADING FROM s).
    // Otherwise this reads either the character or, when no FROM follows, the whole string to
    // trim.
    if (!Peek().IsKeyword("FROM")) {
        character = ParseExpr();
    }
    if (AcceptKeyword("FROM")) {
        // The string goes first although it was written last: TRIM(LEADING '0' FROM s) becomes
        // TRIM(s, '0', 'L'). Bind indexes still follow the written order, so in TRIM(:c FROM :s)
        // the first argument has index 2.
        e->args.push_back(ParseExpr());
        e->args.push_back(character ? std::move(character)
                                    : MakeExpr(ExprKind::String, e->pos, " "));
        e->args.push_back(MakeExpr(ExprKind::String, e->pos, side));
    } else if (character && !sideGiven) {
        e->args.push_back(std::move(character));
    } else {
        Fail("FROM");
    }
    ExpectOperator(")");
    ast::UpdateHeight(*e);
    CheckHeight(*e);
    return e;
}

// CAST(x AS type) becomes the call CAST(x, 'type') with the type as written in upper case
// ("NUMBER(10,2)", "VARCHAR2(20 CHAR)"); the function checks and applies it.
ExprPtr ParserCore::ParseCast() {
    auto e = MakeExpr(ExprKind::Call, Next().pos);
    e->names.push_back("CAST");
    ExpectOperator("(");
    if (Peek().IsKeyword("MULTISET")) {
        Unsupported("CAST MULTISET", Peek().pos);
    }
    e->args.push_back(ParseExpr());
    ExpectKeyword("AS");
    const SourcePos typePos = Peek().pos;
    std::string type;
    // Type names of several words are joined by one blank each, whatever spacing the source had,
    // as in DOUBLE PRECISION.
    while (Peek().kind == TokenKind::Identifier) {
        type += (type.empty() ? "" : " ") + Next().value;
    }
    if (type.empty()) {
        Fail("a data type");
    }
    if (AcceptOperator("(")) {
        type += "(";
        while (!Peek().IsOperator(")")) {
            // Next does not move past the End token, so without this test an unclosed parenthesis
            // would keep the loop running for ever.
            if (Peek().kind == TokenKind::End) {
                Fail("')'");
            }
            const Token& part = Next();
            // A blank goes before a word unless it directly follows the parenthesis: the tokens 20
            // and CHAR give "20 CHAR", while 10 , 2 are joined as "10,2".
            type +=
                (part.kind == TokenKind::Identifier && type.back() != '(' ? " " : "") + part.value;
        }
        // Takes the parenthesis that closes the type; the one that closes CAST itself is expected
        // below.
        Next();
        type += ")";
    }
    e->args.push_back(MakeExpr(ExprKind::String, typePos, type));
    ExpectOperator(")");
    ast::UpdateHeight(*e);
    CheckHeight(*e);
    return e;
}

// Plain parentheses yield the inner expression itself, as the shape of the tree already records
// the grouping. A query in parentheses becomes a Subquery node, and a list such as (a, b) is
// refused.
ExprPtr ParserCore::ParseParenthesized() {
    const SourcePos open = Next().pos;
    if (Peek().IsKeyword("SELECT") || Peek().IsKeyword("WITH")) {
        auto e = MakeExpr(ExprKind::Subquery, open);
        e->query = ParseQuery();
        ExpectOperator(")");
        ast::UpdateHeight(*e);
        CheckHeight(*e);
        return e;
    }
    ExprPtr inner = ParseExpr();
    if (Peek().IsOperator(",")) {
        Unsupported("expression list", open);
    }
    ExpectOperator(")");
    return inner;
}

// All parts go into one flat argument list, and the two flags tell how to read it. CASE x WHEN 1
// THEN 'a' ELSE 'b' END gives x, 1, 'a', 'b' with both set; without them the list consists of
// condition and result pairs.
ExprPtr ParserCore::ParseCase() {
    auto e = MakeExpr(ExprKind::Case, Next().pos);
    if (!Peek().IsKeyword("WHEN")) {
        e->caseOperand = true;
        e->args.push_back(ParseExpr());
    }
    if (!Peek().IsKeyword("WHEN")) {
        Fail("WHEN");
    }
    while (AcceptKeyword("WHEN")) {
        e->args.push_back(ParseExpr());
        ExpectKeyword("THEN");
        e->args.push_back(ParseExpr());
    }
    if (AcceptKeyword("ELSE")) {
        e->caseElse = true;
        e->args.push_back(ParseExpr());
    }
    ExpectKeyword("END");
    ast::UpdateHeight(*e);
    CheckHeight(*e);
    return e;
}

// The node starts as a Name and turns into a Call once an argument list is found. The first token
// is taken unchecked, as the caller has ruled out reserved words.
ExprPtr ParserCore::ParseNameOrCall() {
    const SourcePos pos = Peek().pos;
    auto e = MakeExpr(ExprKind::Name, pos);
    e->names.push_back(Next().value);
    // A point is taken only when a name follows it. Reserved words are allowed after a point,
    // since only the token kind is tested.
    while (Peek().IsOperator(".") &&
           (Peek(1).kind == TokenKind::Identifier || Peek(1).kind == TokenKind::QuotedIdentifier)) {
        Next();
        e->names.push_back(Next().value);
    }
    if (Peek().IsOperator("@")) {
        Unsupported("database link", Peek().pos);
    }
    if (!Peek().IsOperator("(")) {
        return e;
    }
    // The outer join mark (+) must be recognised before the arguments are read, where + would be
    // taken as a sign lacking its operand. The node remains a Name.
    if (Peek(1).IsOperator("+") && Peek(2).IsOperator(")")) {
        Next();
        Next();
        Next();
        e->outerJoin = true;
        return e;
    }
    e->kind = ExprKind::Call;
    e->args = ParseArguments(e->distinct, e->names.size() == 1 && e->names[0] == "LISTAGG");
    // What follows the arguments is tried in a fixed order: KEEP, the treatment of nulls, WITHIN
    // GROUP, then OVER.
    RefuseIfKeyword("KEEP", "KEEP of " + e->names.back());
    RefuseNullsTreatment();
    if (Peek().IsKeyword("WITHIN")) {
        ParseWithinGroup(*e);
    }
    // OVER is not reserved, so without a parenthesis it is left alone and can serve as a column
    // alias. ParseWithinGroup has cleared the distinct flag by now, so LISTAGG with an ordering is
    // refused by its name below.
    if (Peek().IsKeyword("OVER") && Peek(1).IsOperator("(")) {
        if (e->distinct) {
            Unsupported("DISTINCT in an analytic function", pos);
        }
        if (e->names.back() == "LISTAGG") {
            Unsupported("LISTAGG as an analytic function", pos);
        }
        e->window = ParseWindow();
    }
    ast::UpdateHeight(*e);
    CheckHeight(*e);
    return e;
}

// IGNORE NULLS of LAG, LEAD, FIRST_VALUE and LAST_VALUE, within or after the arguments, is
// refused; RESPECT NULLS is what they do.
void ParserCore::RefuseNullsTreatment() {
    // Both words are needed for a match, because IGNORE and RESPECT alone may be aliases after a
    // call.
    if (Peek().IsKeyword("IGNORE") && Peek(1).IsKeyword("NULLS")) {
        Unsupported("IGNORE NULLS", Peek().pos);
    }
    if (Peek().IsKeyword("RESPECT") && Peek(1).IsKeyword("NULLS")) {
        Next();
        Next();
    }
}

// For () and (*) the function returns early and leaves `distinct` as the caller set it.
std::vector<ExprPtr> ParserCore::ParseArguments(bool& distinct, bool listAgg) {
    ExpectOperator("(");
    std::vector<ExprPtr> args;
    if (AcceptOperator(")")) {
        return args;
    }
    // The star stands for all rows only when the parenthesis closes right after it.
    if (Peek().IsOperator("*") && Peek(1).IsOperator(")")) {
        args.push_back(MakeExpr(ExprKind::Star, Next().pos));
        Next();
        return args;
    }
    // DISTINCT and ALL belong to aggregates, which name resolution checks.
    distinct = AcceptKeyword("DISTINCT") || AcceptKeyword("UNIQUE");
    // ALL is the default, so it is read and not recorded.
    if (!distinct) {
        AcceptKeyword("ALL");
    }
    do {
        args.push_back(ParseExpr());
    } while (AcceptOperator(","));
    RefuseNullsTreatment();
    // ON OVERFLOW ERROR is what LISTAGG does past 4,000 bytes anyway (ORA-01489).
    if (listAgg && Peek().IsKeyword("ON") && Peek(1).IsKeyword("OVERFLOW")) {
        Next();
        Next();
        if (Peek().IsKeyword("TRUNCATE")) {
            Unsupported("LISTAGG ... ON OVERFLOW TRUNCATE", Peek().pos);
        }
        ExpectKeyword("ERROR");
    }
    ExpectOperator(")");
    return args;
}

}  // namespace oracle::parser
