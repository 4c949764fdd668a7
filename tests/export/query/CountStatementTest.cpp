// The counting statement keeps every byte of the box query but its select lists: words and
// parentheses inside literals, quoted names, comments and the columns' own sub-queries are not
// the statement's, and a statement of another shape is refused rather than miscounted.
#include <gtest/gtest.h>

#include <stdexcept>

#include "export/query/CountStatement.h"

namespace exporter {
namespace {

TEST(CountStatement, OnlyTheSelectListsOfTheStatementAndItsBranchesGo) {
    const struct {
        const char* boxQuery;
        const char* counted;
    } kCases[] = {
        {"SELECT X.* FROM (SELECT a, f(b) c FROM t WHERE c = ')' UNION ALL SELECT 'FROM (', d "
         "FROM u -- FROM (\n WHERE e = 1)X",
         "SELECT COUNT(*)\nFROM (SELECT 1\nFROM t WHERE c = ')' UNION ALL SELECT 1\nFROM u -- "
         "FROM (\n WHERE e = 1)X"},
        {"SELECT X.*\nFROM (\nSELECT (SELECT MAX(y) FROM v WHERE v.k = t.k) m, \"FROM\" n\nFROM t\n"
         "WHERE (SELECT p(t.k) FROM DUAL) = 1 AND :TIPO = 'R'\n)X",
         "SELECT COUNT(*)\nFROM (\nSELECT 1\nFROM t\nWHERE (SELECT p(t.k) FROM DUAL) = 1 AND :TIPO "
         "= 'R'\n)X"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(CountStatement(c.boxQuery), c.counted);
    }
}

TEST(CountStatement, AStatementOfAnotherShapeIsRefused) {
    for (const char* sql :
         {"SELECT a FROM t", "SELECT a FROM (SELECT b FROM t) UNION ALL SELECT c FROM u",
          "SELECT X.* FROM (SELECT a, b)X", "DELETE FROM t"}) {
        EXPECT_THROW(CountStatement(sql), std::logic_error) << sql;
    }
}

}  // namespace
}  // namespace exporter
