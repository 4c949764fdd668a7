// Which functions SQLite may treat as deterministic (compute once for constant arguments, use in
// indexes on expressions): those whose result follows from their arguments alone. Anything that
// reads the session (NLS conversions of numbers and dates), the clock or state must not be, or
// an index would keep values of one session and a statement values of another.
#include <gtest/gtest.h>

#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

TEST(DeterministicFunctions, OnlyThoseThatReadNothingButTheirArguments) {
    OracleConnection connection;
    connection.Exec("CREATE TABLE t(a, b)");
    const std::string refused =
        "error: non-deterministic functions prohibited in index expressions";
    const std::vector<SqlCase> cases = {
        {"CREATE INDEX i1 ON t(ora_nvl(a, 0))", ""},
        {"CREATE INDEX i2 ON t(ora_coalesce(a, b, 0))", ""},
        // Numbers and dates become text with the session's decimal character and date format.
        {"CREATE INDEX i3 ON t(ora_to_char(a))", refused.c_str()},
        {"CREATE INDEX i4 ON t(ora_lpad(a, 3, 0))", refused.c_str()},
        {"CREATE INDEX i5 ON t(ora_concat(a, b))", refused.c_str()},
        {"CREATE INDEX i6 ON t(ora_arith('$ + $', a, b))", refused.c_str()},
        {"CREATE INDEX i7 ON t(ora_to_date(a, 'DD/MM/YYYY'))", refused.c_str()},
        {"CREATE INDEX i8 ON t(a) WHERE ora_sysdate() > 0",
         "error: non-deterministic functions prohibited in partial index WHERE clauses"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(connection.AllRows(c.sql), c.expected) << c.sql;
    }
}

}  // namespace
}  // namespace oracle::testing
