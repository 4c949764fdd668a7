// Tokens of Oracle SQL and PL/SQL blocks as the module writes them.
#pragma once

#include <cstddef>
#include <string>

#include "oracle/base/DialectError.h"

namespace oracle {

enum class TokenKind {
    Identifier,        // unquoted name; value is upper-cased
    QuotedIdentifier,  // "name"; value as written, quotes removed, "" undoubled
    String,            // 'text'; value with '' undoubled
    Number,            // 12, 12.5, .5, 1e3
    BindVariable,      // :NAME or :1; value is the name without the colon
    Operator,          // punctuation and operators: ( ) , . ; || <= >= <> != = < > + - * / :=
    End,
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string value;
    SourcePos pos;
    std::size_t offset = 0;  // byte offset of the token in the statement text
    std::size_t length = 0;  // byte length of the token's source text

    bool Is(TokenKind k, std::string_view v) const { return kind == k && value == v; }
    bool IsOperator(std::string_view v) const { return Is(TokenKind::Operator, v); }
    // True for an unquoted identifier equal to the (upper-case) keyword.
    bool IsKeyword(std::string_view kw) const { return Is(TokenKind::Identifier, kw); }
};

}  // namespace oracle
