// Comparisons by the types of their sides, with the schema's declared types known: blank-padded
// comparison of CHARs, text read as a NUMBER or a DATE against one. Each table gives Oracle's
// result; the section of the SQL Language Reference it follows is named above it.
#include <gtest/gtest.h>

#include "oracle/Translator.h"
#include "oracle/base/ColumnTypes.h"
#include "oracle/runtime/functions/BlankPadded.h"
#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

class ComparisonTypes : public ::testing::Test {
  protected:
    void SetUp() override {
        connection_.Exec(
            "CREATE TABLE T (K NUMBER(3), C5 CHAR(5), C3 CHAR(3), V VARCHAR2(5), D DATE);"
            "INSERT INTO T VALUES (1, 'ab   ', 'ab', 'ab ', 45000), (2, 'x', 'y  ', 'ab', 45001);"
            "CREATE INDEX T_K ON T (K);");
    }

    // The first value of the translated statement, as OracleConnection::Eval describes it.
    std::string Eval(const std::string& oracleSql, const std::vector<Bind>& binds = {}) const {
        return connection_.Eval(
            Translate(oracleSql, ReadColumnTypes(connection_.db())).statements.back(), binds);
    }

    void ExpectOracleResults(const std::vector<SqlCase>& cases) const {
        for (const auto& c : cases) {
            EXPECT_EQ(Eval(c.sql), c.expected) << c.sql;
        }
    }

    OracleConnection connection_;
};

// "Blank-Padded and Nonpadded Comparison Semantics" (Data Type Comparison Rules): blank-padded
// when both values are CHAR (text literals are CHAR), nonpadded when one is VARCHAR2.
TEST_F(ComparisonTypes, TwoCharsCompareBlankPadded) {
    ExpectOracleResults({
        {"SELECT CASE WHEN 'a ' = 'a' THEN 'y' ELSE 'n' END FROM DUAL", "[y]"},
        {"SELECT CASE WHEN 'a' < 'a  ' OR 'a' > 'a  ' THEN 'y' ELSE 'n' END FROM DUAL", "[n]"},
        {"SELECT CASE WHEN 'ab' <> 'ab ' THEN 'y' ELSE 'n' END FROM DUAL", "[n]"},
        {"SELECT CASE WHEN 'ab' < 'ab c' THEN 'y' ELSE 'n' END FROM DUAL", "[y]"},
        {"SELECT K FROM T WHERE C5 = 'ab'", "int 1"},
        {"SELECT K FROM T WHERE 'ab' = C5", "int 1"},
        {"SELECT K FROM T WHERE C5 IN ('zz', 'ab ')", "int 1"},
        {"SELECT K FROM T WHERE C5 BETWEEN 'ab' AND 'ab'", "int 1"},
        {"SELECT CASE C5 WHEN 'ab' THEN 'y' ELSE 'n' END FROM T WHERE K = 1", "[y]"},
        {"SELECT COUNT(*) FROM T A, T B WHERE A.C5 = B.C3", "int 1"},
        {"SELECT COUNT(*) FROM T A JOIN T B ON A.C5 = B.C3", "int 1"},
        {"SELECT COUNT(*) FROM (SELECT C5 X FROM T) WHERE X = 'ab'", "int 1"},
        // A VARCHAR2 on one side: no padding.
        {"SELECT COUNT(*) FROM T WHERE V = 'ab'", "int 1"},
        {"SELECT COUNT(*) FROM T WHERE C5 = V", "int 0"},
        {"SELECT COUNT(*) FROM T A, T B WHERE A.C5 = B.V", "int 0"},
    });
    // A bind variable is a VARCHAR2.
    EXPECT_EQ(Eval("SELECT COUNT(*) FROM T WHERE C5 = :b", {std::string("ab")}), "int 0");
    EXPECT_EQ(Eval("SELECT COUNT(*) FROM T WHERE C5 = :b", {std::string("ab   ")}), "int 1");
}

// "Concatenation Operator": two CHARs concatenate to a CHAR, which compares blank-padded; with a
// VARCHAR2 operand (a column, a bind variable) the result is a VARCHAR2 and compares nonpadded.
TEST_F(ComparisonTypes, ConcatenationsOfCharsAreChars) {
    ExpectOracleResults({
        {"SELECT CASE WHEN 'a' || 'b' = 'ab ' THEN 'y' ELSE 'n' END FROM DUAL", "[y]"},
        {"SELECT CASE WHEN 'ab  ' = 'a' || 'b' THEN 'y' ELSE 'n' END FROM DUAL", "[y]"},
        {"SELECT CASE WHEN 'a' || 'b' || 'c' IN ('abc  ') THEN 'y' ELSE 'n' END FROM DUAL", "[y]"},
        {"SELECT COUNT(*) FROM T WHERE C5 || 'x' = 'ab   x  '", "int 1"},
        {"SELECT COUNT(*) FROM T WHERE C5 || C3 = 'ab   ab'", "int 1"},
        {"SELECT COUNT(*) FROM T WHERE V || 'x' = 'abx '", "int 0"},
        {"SELECT COUNT(*) FROM T WHERE 'x' || V = 'xab'", "int 1"},
    });
    EXPECT_EQ(Eval("SELECT CASE WHEN 'a' || :b = 'ab ' THEN 'y' ELSE 'n' END FROM DUAL",
                   {std::string("b")}),
              "[n]");
}

// DECODE: "If expr and search are character data, then Oracle compares them using nonpadded
// comparison semantics", even for two CHARs.
TEST_F(ComparisonTypes, DecodeComparesNonpadded) {
    ExpectOracleResults({
        {"SELECT DECODE('a', 'a ', 'same', 'different') FROM DUAL", "[different]"},
        {"SELECT DECODE('a ', 'a', 'same', 'different') FROM DUAL", "[different]"},
        {"SELECT DECODE(C5, 'ab', 'y', 'n') FROM T WHERE K = 1", "[n]"},
        {"SELECT DECODE(C5, 'ab   ', 'y', 'n') FROM T WHERE K = 1", "[y]"},
        {"SELECT DECODE(C5 || 'x', 'ab   x', 'y', 'n') FROM T WHERE K = 1", "[y]"},
    });
}

// The collation pads the shorter value with blanks, so a character below the blank sorts the
// longer value first.
TEST(BlankPaddedCollation, ComparesTheRestAgainstBlanks) {
    const struct {
        std::string left;
        std::string right;
        int sign;
    } cases[] = {
        {"ab", "ab", 0},   {"ab", "ab   ", 0},    {"ab ", "ab", 0},     {"", "  ", 0},
        {"ab", "abc", -1}, {"ab", "ab\t", 1},     {"ab\t", "ab", -1},   {"ab c", "ab", 1},
        {"b", "a   ", 1},  {"ab", "ab  \x01", 1}, {"\xC3\xA9", "e", 1},
    };
    for (const auto& c : cases) {
        const int order = CompareBlankPadded(static_cast<int>(c.left.size()), c.left.data(),
                                             static_cast<int>(c.right.size()), c.right.data());
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << "[" << c.left << "] [" << c.right << "]";
    }
}

// "Implicit Data Conversion": a text compared with a NUMBER is converted to a number (ORA-01722
// when it is none), with a DATE to a date by the session's date format.
TEST_F(ComparisonTypes, TextAgainstANumberOrDateIsConverted) {
    SetNls(connection_.db(), {'.', ',', "DD/MM/YYYY"});
    ExpectOracleResults({
        {"SELECT COUNT(*) FROM T WHERE K = 'abc'", "error: ORA-01722: invalid number"},
        {"SELECT COUNT(*) FROM T WHERE 'abc' <> K", "error: ORA-01722: invalid number"},
        {"SELECT COUNT(*) FROM T WHERE K IN (1, 'x')", "error: ORA-01722: invalid number"},
        {"SELECT COUNT(*) FROM T WHERE K BETWEEN '0' AND 'z'", "error: ORA-01722: invalid number"},
        {"SELECT CASE WHEN 1 = 'abc' THEN 'y' END FROM DUAL", "error: ORA-01722: invalid number"},
        {"SELECT COUNT(*) FROM (SELECT K NOTA FROM T) WHERE NOTA = 'abc'",
         "error: ORA-01722: invalid number"},
        {"SELECT K FROM T WHERE K = ' 2 '", "int 2"},
        {"SELECT K FROM T WHERE K = '1.0'", "int 1"},
        {"SELECT COUNT(*) FROM T WHERE K > '1'", "int 1"},
        {"SELECT K FROM T WHERE D = '16/03/2023'", "int 2"},
        {"SELECT COUNT(*) FROM T WHERE D = 'abc'",
         "error: ORA-01858: a non-numeric character "
         "was found where a numeric was expected"},
        // A VARCHAR2 against a text is a text comparison.
        {"SELECT COUNT(*) FROM T WHERE V = 'abc'", "int 0"},
    });
}

// "Implicit Data Conversion": a bind variable is a VARCHAR2, so against a NUMBER column its text
// is converted to a number, ORA-01722 when it is none; against a VARCHAR2 column it stays text.
TEST_F(ComparisonTypes, BindAgainstANumberColumnIsConverted) {
    const struct {
        const char* sql;
        Bind value;
        const char* expected;
    } cases[] = {
        {"SELECT COUNT(*) FROM T WHERE K = :b", std::string("abc"),
         "error: ORA-01722: invalid number"},
        {"SELECT COUNT(*) FROM T WHERE :b <> K", std::string("1x"),
         "error: ORA-01722: invalid number"},
        {"SELECT COUNT(*) FROM T WHERE K IN (2, :b)", std::string("-"),
         "error: ORA-01722: invalid number"},
        {"SELECT COUNT(*) FROM T WHERE K BETWEEN :b AND 5", std::string(""), "int 0"},
        {"SELECT K FROM T WHERE K = :b", std::string(" 2 "), "int 2"},
        {"SELECT K FROM T WHERE K = :b", std::string("2.0"), "int 2"},
        {"SELECT K FROM T WHERE K = :b", std::string("+1e0"), "int 1"},
        {"SELECT K FROM T WHERE K = :b", 2LL, "int 2"},
        {"SELECT K FROM T WHERE K = :b", 1.0, "int 1"},
        {"SELECT COUNT(*) FROM T WHERE K > :b", std::string("1"), "int 1"},
        {"SELECT COUNT(*) FROM T WHERE K = :b", nullptr, "int 0"},
        {"SELECT COUNT(*) FROM (SELECT K NOTA FROM T) WHERE NOTA = :b", std::string("abc"),
         "error: ORA-01722: invalid number"},
        {"SELECT COUNT(*) FROM T WHERE V = :b", std::string("ab"), "int 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Eval(c.sql, {c.value}), c.expected) << c.sql;
    }
}

// "Implicit Data Conversion": a CHAR or VARCHAR2 column compared with a number is read as a
// number on each row (blanks around it allowed), ORA-01722 on a row that holds none.
TEST_F(ComparisonTypes, TextColumnAgainstANumberIsConverted) {
    connection_.Exec(
        "CREATE TABLE N (V VARCHAR2(5), C CHAR(4), W VARCHAR2(5));"
        "INSERT INTO N VALUES ('007', '7   ', 'x'), ('-8.5', ' 12 ', '1');");
    ExpectOracleResults({
        {"SELECT COUNT(*) FROM N WHERE V = 7", "int 1"},
        {"SELECT COUNT(*) FROM N WHERE 7 = V", "int 1"},
        {"SELECT COUNT(*) FROM N WHERE V = -8.5", "int 1"},
        {"SELECT COUNT(*) FROM N WHERE V < 0", "int 1"},
        {"SELECT COUNT(*) FROM N WHERE V IN (1, 7)", "int 1"},
        {"SELECT COUNT(*) FROM N WHERE V BETWEEN 6 AND 8", "int 1"},
        {"SELECT COUNT(*) FROM N WHERE C = 12", "int 1"},
        {"SELECT COUNT(*) FROM N WHERE V || '0' = 70", "int 1"},
        {"SELECT COUNT(*) FROM (SELECT V X FROM N) WHERE X = 7", "int 1"},
        {"SELECT COUNT(*) FROM N WHERE W = 1", "error: ORA-01722: invalid number"},
        {"SELECT CASE V WHEN 7 THEN 'y' ELSE 'n' END FROM N WHERE C = 7", "[y]"},
        // Compared with a text, a text column stays text.
        {"SELECT COUNT(*) FROM N WHERE V = '7'", "int 0"},
    });
}

// The conversions leave a key filter a search of the key's index: a text literal or a bind
// variable is converted on its side alone.
TEST_F(ComparisonTypes, ConvertedTextKeepsTheIndex) {
    for (const char* oracleSql : {"SELECT C5 FROM T WHERE K = '2'", "SELECT C5 FROM T WHERE K = :b",
                                  "SELECT C5 FROM T WHERE :b >= K"}) {
        const std::string sql =
            Translate(oracleSql, ReadColumnTypes(connection_.db())).statements.back();
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection_.db(), ("EXPLAIN QUERY PLAN " + sql).c_str(), -1,
                                     &st, nullptr),
                  SQLITE_OK);
        std::string plan;
        while (sqlite3_step(st) == SQLITE_ROW) {
            plan += reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
        }
        sqlite3_finalize(st);
        EXPECT_NE(plan.find("USING INDEX T_K"), std::string::npos) << oracleSql << "\n" << plan;
    }
}

}  // namespace
}  // namespace oracle::testing
