// Rewriting bind variables to '?' for both dialects of the ODBC engine.
#include "database/engines/odbc/PositionalText.h"

#include <cctype>

#include "oracle/lexer/Lexer.h"

namespace db {

PositionalText PositionalFromOracle(std::string_view sql) {
    PositionalText result;
    std::size_t copied = 0;
    for (const auto& token : oracle::Tokenize(sql)) {
        if (token.kind == oracle::TokenKind::BindVariable) {
            result.text += sql.substr(copied, token.offset - copied);
            result.text += '?';
            result.occurrences.push_back(static_cast<int>(result.occurrences.size()) + 1);
            copied = token.offset + token.length;
        }
    }
    result.text += sql.substr(copied);
    return result;
}

PositionalText PositionalFromNumbered(std::string_view sql) {
    PositionalText result;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // A quoted literal or name; a doubled quote stays inside it.
            std::size_t end = i + 1;
            while (end < sql.size() &&
                   !(sql[end] == c && (end + 1 >= sql.size() || sql[end + 1] != c))) {
                end += sql[end] == c ? 2 : 1;
            }
            end = end < sql.size() ? end + 1 : end;
            result.text += sql.substr(i, end - i);
            i = end;
        } else if (c == '?') {
            std::size_t end = i + 1;
            int number = 0;
            while (end < sql.size() && std::isdigit(static_cast<unsigned char>(sql[end]))) {
                number = number * 10 + (sql[end] - '0');
                ++end;
            }
            result.text += '?';
            result.occurrences.push_back(
                end > i + 1 ? number : static_cast<int>(result.occurrences.size()) + 1);
            i = end;
        } else {
            result.text += c;
            ++i;
        }
    }
    return result;
}

}  // namespace db
