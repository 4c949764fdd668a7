// The shared text helpers: ASCII case leaves accented letters alone whatever the locale, quoting
// doubles the quote so no value ends its token, and UTF-8 is counted and cut by characters.
#include <gtest/gtest.h>

#include "text/AsciiCase.h"
#include "text/Blanks.h"
#include "text/SqlQuoting.h"
#include "text/Utf8.h"

namespace {

TEST(TextHelpers, AsciiCaseChangesOnlyAsciiLetters) {
    EXPECT_EQ(text::AsciiUpper("velqa_user ção 9z"), "VELQA_USER çãO 9Z");
    EXPECT_EQ(text::AsciiLower("AÇOUGUE Z"), "aÇougue z");
    EXPECT_TRUE(text::AsciiEqualIgnoringCase("Server Name", "SERVER nAME"));
    EXPECT_FALSE(text::AsciiEqualIgnoringCase("ação", "AÇÃO"));
    EXPECT_FALSE(text::AsciiEqualIgnoringCase("DSN", "DSN "));
    EXPECT_FALSE(text::AsciiEqualIgnoringCase("[", "{"));  // a case shift that is not a letter's
}

TEST(TextHelpers, QuotesDoubleTheirOwnQuoteOnly) {
    const struct {
        const char* value;
        const char* literal;
        const char* identifier;
    } cases[] = {
        {"", "''", "\"\""},
        {"O'Brien", "'O''Brien'", "\"O'Brien\""},
        {"a\"b", "'a\"b'", "\"a\"\"b\""},
        {"x'; DROP TABLE t; --", "'x''; DROP TABLE t; --'", "\"x'; DROP TABLE t; --\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::QuoteLiteral(c.value), c.literal) << c.value;
        EXPECT_EQ(text::QuoteIdentifier(c.value), c.identifier) << c.value;
    }
}

TEST(TextHelpers, Utf8IsCountedAndCutByCharacters) {
    const std::string word = "Açougue €𝄞";  // 2-, 3- and 4-byte characters
    EXPECT_EQ(text::CharacterCount(word), 10u);
    EXPECT_EQ(text::FirstCharacters(word, 2), "Aç");
    EXPECT_EQ(text::FirstCharacters(word, 9), "Açougue €");
    EXPECT_EQ(text::FirstCharacters(word, 50), word);
}

TEST(TextHelpers, BlanksAndControlCharactersTrimmedFromBothEnds) {
    EXPECT_EQ(text::TrimBlanks("\t  3000000006 \r\n"), "3000000006");
    EXPECT_EQ(text::TrimBlanks(" a b "), "a b");
    EXPECT_EQ(text::TrimBlanks(" \x01 "), "");
}

}  // namespace
