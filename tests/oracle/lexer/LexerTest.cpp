// Tokenizer tables: each statement text against the tokens it must give.
#include <gtest/gtest.h>

#include "oracle/lexer/Lexer.h"

namespace oracle {
namespace {

std::string Describe(const std::vector<Token>& tokens) {
    std::string out;
    for (const auto& t : tokens) {
        if (t.kind == TokenKind::End) {
            break;
        }
        static const char* kNames[] = {"id", "qid", "str", "num", "bind", "op", "end"};
        out += std::string(kNames[static_cast<int>(t.kind)]) + ":" + t.value + " ";
    }
    return out;
}

struct LexCase {
    const char* sql;
    const char* tokens;
};

TEST(Lexer, TokenTable) {
    const LexCase cases[] = {
        {"select a from dual", "id:SELECT id:A id:FROM id:DUAL "},
        {"SELECT 'it''s' FROM DUAL", "id:SELECT str:it's id:FROM id:DUAL "},
        {"select \"Nota Saída\" x", "id:SELECT qid:Nota Saída id:X "},
        {"a||b<=c>=d<>e!=f", "id:A op:|| id:B op:<= id:C op:>= id:D op:<> id:E op:!= id:F "},
        {"P.SEQ(+) = :SEQ", "id:P op:. id:SEQ op:( op:+ op:) op:= bind:SEQ "},
        {"x := 1.5 + .5 - 1e3", "id:X op::= num:1.5 op:+ num:.5 op:- num:1e3 "},
        {"SELECT /*PRG# 0000*/ 1 -- trailing\n FROM DUAL", "id:SELECT num:1 id:FROM id:DUAL "},
        {"mensagem_erro(:1)", "id:MENSAGEM_ERRO op:( bind:1 op:) "},
        {"TO_CHAR(d, 'HH24:MI:SS')", "id:TO_CHAR op:( id:D op:, str:HH24:MI:SS op:) "},
        {"''", "str: "},
        {"a#b$c_d", "id:A#B$C_D "},
        // q-quoted literals: paired or repeated delimiters, quotes inside taken as they stand.
        {"q'[it's]' Q'{a}b}' q'<x>' q'(y)' q'!z'!' qty",
         "str:it's str:a}b str:x str:y str:z' id:QTY "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(Tokenize(c.sql)), c.tokens) << c.sql;
    }
}

TEST(Lexer, PositionsCountLinesAndCharacters) {
    auto tokens = Tokenize("SELECT 'é'\n  , x");
    ASSERT_GE(tokens.size(), 4u);
    EXPECT_EQ(tokens[2].pos.line, 2);
    EXPECT_EQ(tokens[2].pos.column, 3);
    EXPECT_EQ(tokens[3].pos.column, 5);
}

TEST(Lexer, MalformedTextIsRefusedAtItsStart) {
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"select 'abc", "unterminated string literal at line 1, column 8"},
        {"select \"abc", "unterminated quoted identifier at line 1, column 8"},
        {"select 1\n/* open", "unterminated comment at line 2, column 1"},
        {"select \"\" from dual", "empty quoted identifier at line 1, column 8"},
        {"select q'[abc]", "unterminated string literal at line 1, column 8"},
        {"select q' x '", "invalid delimiter of a q'...' string literal at line 1, column 8"},
    };
    for (const auto& c : cases) {
        try {
            Tokenize(c.sql);
            ADD_FAILURE() << "accepted: " << c.sql;
        } catch (const DialectError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Lexer, BindVariablesSkipLiteralsNamesAndComments) {
    const char* sql =
        "SELECT ':NOT', \":NOR\" -- :NEITHER\n"
        "  FROM T /* :NONE */ WHERE A = DECODE(:X, 0, A, :X) AND B = :empresa AND C = :1";
    EXPECT_EQ(BindVariableOccurrences(sql), (std::vector<std::string>{"X", "X", "empresa", "1"}));
}

}  // namespace
}  // namespace oracle
