// Token access, error reporting and nesting guard of the parser; Parse() itself.
#include "oracle/parser/ParserCore.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "oracle/lexer/Lexer.h"
#include "oracle/parser/Parser.h"

namespace oracle {

// The parser keeps only a view of `sql`, so the text has to stay alive until ParseProgram returns.
ast::Program Parse(std::string_view sql) {
    return parser::ParserCore(sql, Tokenize(sql)).ParseProgram();
}

namespace parser {

// Compares exactly, so `word` must be in upper case, as the value of an unquoted identifier is.
// Callers test the token kind first, since a quoted name may spell a reserved word. Adding a word
// here also stops it from being a column name or an alias.
bool IsReservedWord(std::string_view word) {
    static constexpr std::array<std::string_view, 52> kWords = {
        "ALL",       "AND",    "AS",     "BETWEEN", "BY",     "CASE",      "CONNECT", "CROSS",
        "DISTINCT",  "ELSE",   "END",    "ESCAPE",  "EXISTS", "FETCH",     "FOR",     "FROM",
        "FULL",      "GROUP",  "HAVING", "IN",      "INNER",  "INTERSECT", "INTO",    "IS",
        "JOIN",      "LEFT",   "LIKE",   "MINUS",   "MODEL",  "NATURAL",   "NOT",     "NULL",
        "OFFSET",    "ON",     "OR",     "ORDER",   "OUTER",  "PARTITION", "PIVOT",   "PRIOR",
        "RETURNING", "RIGHT",  "SELECT", "SET",     "START",  "THEN",      "UNION",   "UNPIVOT",
        "USING",     "VALUES", "WHEN",   "WHERE",
    };
    return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

namespace {

// Names a token for an error message. Unquoted names appear in upper case, since that is how their
// value is stored.
std::string Describe(const Token& t) {
    switch (t.kind) {
        case TokenKind::End:
            return "end of statement";
        case TokenKind::Identifier:
        case TokenKind::Number:
            return t.value;
        case TokenKind::QuotedIdentifier:
            return "\"" + t.value + "\"";
        case TokenKind::String:
            return "string literal";  // its text may be anything, a password included
        case TokenKind::BindVariable:
            return ":" + t.value;
        case TokenKind::Operator:
            return "'" + t.value + "'";
    }
    return t.value;
}

}  // namespace

// `tokens` must not be empty and must end with the End token, as Tokenize delivers it; Peek and
// Next rely on that.
ParserCore::ParserCore(std::string_view sql, std::vector<Token> tokens)
    : sql_(sql), tokens_(std::move(tokens)) {}

ParserCore::Nesting::Nesting(ParserCore& p) : p_(p) {
    // Level 200 is accepted and level 201 throws.
    if (++p_.depth_ > kMaxNesting) {
        throw DialectError("statement nested too deeply", p_.Peek().pos);
    }
}

// Also runs while an exception unwinds the stack, so the count falls back with each level left.
ParserCore::Nesting::~Nesting() {
    --p_.depth_;
}

// Looking past the end yields the End token, so callers may look several tokens ahead without
// checking how many remain.
const Token& ParserCore::Peek(std::size_t ahead) const {
    return tokens_[std::min(i_ + ahead, tokens_.size() - 1)];
}

// The End token is returned again and again, so a loop that skips tokens has to test for it. The
// reference points into tokens_ and stays readable when the cursor moves on.
const Token& ParserCore::Next() {
    const Token& t = tokens_[i_];
    if (i_ + 1 < tokens_.size()) {
        ++i_;
    }
    return t;
}

bool ParserCore::AcceptKeyword(std::string_view kw) {
    if (Peek().IsKeyword(kw)) {
        Next();
        return true;
    }
    return false;
}

bool ParserCore::AcceptOperator(std::string_view op) {
    if (Peek().IsOperator(op)) {
        Next();
        return true;
    }
    return false;
}

void ParserCore::ExpectKeyword(std::string_view kw) {
    if (!AcceptKeyword(kw)) {
        Fail(std::string(kw));
    }
}

void ParserCore::ExpectOperator(std::string_view op) {
    if (!AcceptOperator(op)) {
        Fail("'" + std::string(op) + "'");
    }
}

// Reports the current token as the one found, so it must be called before that token is taken.
void ParserCore::Fail(const std::string& expected) const {
    throw DialectError("expected " + expected + ", found " + Describe(Peek()), Peek().pos);
}

// Takes the position from the caller, because part of the refused construct may already have been
// read.
void ParserCore::Unsupported(const std::string& what, SourcePos pos) {
    throw DialectError("unsupported: " + what, pos);
}

void ParserCore::RefuseIfKeyword(std::string_view kw, const std::string& construct) {
    if (Peek().IsKeyword(kw)) {
        Unsupported(construct, Peek().pos);
    }
}

// A quoted name qualifies even when it spells a reserved word, such as "ORDER".
bool ParserCore::AtName() const {
    const Token& t = Peek();
    return t.kind == TokenKind::QuotedIdentifier ||
           (t.kind == TokenKind::Identifier && !IsReservedWord(t.value));
}

std::string ParserCore::Identifier(const char* what) {
    if (!AtName()) {
        Fail(what);
    }
    // The value no longer tells whether the name was quoted: abc and "ABC" both give ABC.
    return Next().value;
}

void ParserCore::CheckHeight(const ast::Expr& e) const {
    // The passes and the emitter walk the tree recursively; a bounded height bounds their stack.
    if (e.height > 2 * kMaxNesting) {
        throw DialectError("statement nested too deeply", e.pos);
    }
}

std::string ParserCore::SourceText(std::size_t fromToken, std::size_t toToken) const {
    // Oracle heads an unnamed result column with its expression's text, blanks removed and
    // capitalised except inside quoted names.
    std::string out;
    // The range excludes `toToken`. Text between tokens is skipped, which removes blanks and
    // comments: count( "a b" ) + 1 gives COUNT("a b")+1.
    for (std::size_t k = fromToken; k < toToken; ++k) {
        const Token& t = tokens_[k];
        if (t.kind == TokenKind::Identifier) {
            out += t.value;
        } else {
            std::string piece(sql_.substr(t.offset, t.length));
            if (t.kind != TokenKind::QuotedIdentifier) {
                for (auto& ch : piece) {
                    // The cast to unsigned char is needed because toupper is undefined for
                    // negative values, which bytes outside ASCII can have as plain char.
                    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                }
            }
            out += piece;
        }
    }
    return out;
}

}  // namespace parser
}  // namespace oracle
