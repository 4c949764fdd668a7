// Splits an Oracle statement into tokens. Comments and white space are dropped; a malformed
// literal, quoted name or comment raises DialectError at its position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "oracle/lexer/Token.h"

namespace oracle {

// The tokens of `sql`, always ending with one End token.
std::vector<Token> Tokenize(std::string_view sql);

// The bind variables of `sql` in the order they occur (":A ... :B ... :A" gives A, B, A),
// names as written. Literals, quoted names and comments never hold bind variables.
std::vector<std::string> BindVariableOccurrences(std::string_view sql);

}  // namespace oracle
