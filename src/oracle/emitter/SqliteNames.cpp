// Quoting of SQLite identifiers and literals; SQLite's own keyword list decides what needs quotes.
#include "oracle/emitter/SqliteNames.h"

#include <sqlite3.h>

#include <cctype>

namespace oracle::emitter {

std::string QuotedIdentifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

std::string Identifier(std::string_view name) {
    bool plain = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]));
    for (char c : name) {
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    }
    if (plain && !sqlite3_keyword_check(name.data(), static_cast<int>(name.size()))) {
        return std::string(name);
    }
    return QuotedIdentifier(name);
}

std::string TableName(std::string_view schema, std::string_view table) {
    std::string folded =
        schema.empty() ? std::string(table) : std::string(schema) + "__" + std::string(table);
    for (auto& c : folded) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return Identifier(folded);
}

std::string StringLiteral(std::string_view value) {
    std::string out = "'";
    for (char c : value) {
        out += c;
        if (c == '\'') {
            out += '\'';
        }
    }
    return out + "'";
}

}  // namespace oracle::emitter
