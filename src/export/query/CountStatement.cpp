// Select lists found by the dialect's own tokens, so that a parenthesis, a FROM or a SELECT
// inside a literal, a quoted name or a comment is never taken for the statement's own.
#include "export/query/CountStatement.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "oracle/lexer/Lexer.h"

namespace exporter {

namespace {

// A select list: the bytes after its SELECT up to its FROM, at a depth of parentheses.
struct SelectList {
    int depth = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The select lists of the statement (depth 0) and of the branches of its sub-query (depth 1),
// in order; a select list inside a column's own sub-query is deeper and stays out.
std::vector<SelectList> OuterSelectLists(const std::string& sql) {
    std::vector<SelectList> lists;
    std::optional<SelectList> pending;
    int depth = 0;
    for (const auto& token : oracle::Tokenize(sql)) {
        if (token.IsOperator("(")) {
            ++depth;
        } else if (token.IsOperator(")")) {
            --depth;
        } else if (depth <= 1 && !pending && token.IsKeyword("SELECT")) {
            pending = SelectList{depth, token.offset + token.length, 0};
        } else if (pending && depth == pending->depth && token.IsKeyword("FROM")) {
            pending->end = token.offset;
            lists.push_back(*pending);
            pending.reset();
        }
    }
    const auto atDepth = [&](int d) {
        int n = 0;
        for (const auto& list : lists) {
            n += list.depth == d;
        }
        return n;
    };
    if (pending || lists.empty() || lists.front().depth != 0 || atDepth(0) != 1 ||
        atDepth(1) == 0) {
        throw std::logic_error("not a box query: SELECT ... FROM (SELECT ... UNION ALL ...)");
    }
    return lists;
}

}  // namespace

std::string CountStatement(const std::string& boxQuery) {
    std::string counted;
    std::size_t copied = 0;
    for (const auto& list : OuterSelectLists(boxQuery)) {
        counted.append(boxQuery, copied, list.begin - copied);
        counted += list.depth == 0 ? " COUNT(*)\n" : " 1\n";
        copied = list.end;
    }
    return counted + boxQuery.substr(copied);
}

}  // namespace exporter
