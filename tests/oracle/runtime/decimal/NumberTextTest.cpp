// Oracle's implicit number/text conversions (|| of a number, TO_CHAR and TO_NUMBER without a
// model) under both decimal characters, and the exact decimal digits they start from.
#include <gtest/gtest.h>

#include "oracle/runtime/decimal/Decimal.h"
#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

struct Case {
    const char* sql;
    Bind bind;
    char decimal;
    const char* expected;
};

void RunTable(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        OracleConnection connection;
        connection.UseDecimal(c.decimal);
        EXPECT_EQ(connection.Eval(c.sql, {c.bind}), c.expected)
            << c.sql << " decimal '" << c.decimal << "'";
    }
}

TEST(NumberText, NumberToText) {
    RunTable({
        // No leading zero, the session's decimal character, nothing after the last digit.
        {"SELECT ora_to_char(?1)", 0.5, '.', "[.5]"},
        {"SELECT ora_to_char(?1)", 0.5, ',', "[,5]"},
        {"SELECT ora_to_char(?1)", -0.5, ',', "[-,5]"},
        {"SELECT ora_to_char(?1)", 53.5, ',', "[53,5]"},
        {"SELECT ora_to_char(?1)", 12.0, '.', "[12]"},
        {"SELECT ora_to_char(?1)", 0.0, '.', "[0]"},
        {"SELECT ora_to_char(?1)", 1e20, '.', "[100000000000000000000]"},
        {"SELECT ora_to_char(?1)", 0.000125, '.', "[.000125]"},
        {"SELECT ora_to_char(?1)", -42LL, '.', "[-42]"},
        // Shortest round-trip digits: the product is the double nearest 12345.
        {"SELECT ora_to_char(?1 * 1000)", 12.345, ',', "[12345]"},
        {"SELECT ora_concat('x', ?1)", 0.5, ',', "[x,5]"},
        {"SELECT ora_to_char(?1)", std::string("007"), '.', "[007]"},
    });
}

TEST(NumberText, TextToNumber) {
    RunTable({
        {"SELECT ora_to_number(?1)", std::string("53.5"), '.', "real 53.5"},
        {"SELECT ora_to_number(?1)", std::string("53,5"), ',', "real 53.5"},
        {"SELECT ora_to_number(?1)", std::string("53.5"), ',', "error: ORA-01722: invalid number"},
        {"SELECT ora_to_number(?1)", std::string(" -12 "), '.', "int -12"},
        {"SELECT ora_to_number(?1)", std::string("+.5"), '.', "real 0.5"},
        {"SELECT ora_to_number(?1)", std::string("1.5E3"), '.', "int 1500"},
        {"SELECT ora_to_number(?1)", std::string("1,000"), '.', "error: ORA-01722: invalid number"},
        {"SELECT ora_to_number(?1)", std::string("12a"), '.', "error: ORA-01722: invalid number"},
        {"SELECT ora_to_number(?1)", std::string("-"), '.', "error: ORA-01722: invalid number"},
        {"SELECT ora_to_number(?1)", std::string(""), '.', "NULL"},
        {"SELECT ora_to_number(?1)", 2.5, '.', "real 2.5"},
        // With a model, D and G follow the session, '.' and ',' are themselves.
        {"SELECT ora_to_number(?1, '9G999D99')", std::string("1.234,5"), ',', "real 1234.5"},
        {"SELECT ora_to_number(?1, '9,999.99')", std::string("1,234.5"), ',', "real 1234.5"},
        {"SELECT ora_to_number(?1, '999')", std::string("1234"), '.',
         "error: ORA-01722: invalid number"},
    });
}

TEST(Decimal, RoundsHalfAwayFromZeroOnDecimalDigits) {
    struct RoundingCase {
        double value;
        int places;
        double rounded;
        double truncated;
    };
    const RoundingCase cases[] = {
        {12.345, 2, 12.35, 12.34}, {-12.345, 2, -12.35, -12.34}, {0.5, 0, 1, 0},
        {-0.5, 0, -1, 0},          {9.995, 2, 10, 9.99},         {1234.5678, -2, 1200, 1200},
        {0.004, 2, 0, 0},          {99.5, 0, 100, 99},           {1e-7, 3, 0, 0},
    };
    for (const auto& c : cases) {
        const Decimal d = Decimal::FromDouble(c.value);
        EXPECT_EQ(d.Rounded(c.places).ToDouble(), c.rounded) << c.value << " " << c.places;
        EXPECT_EQ(d.Truncated(c.places).ToDouble(), c.truncated) << c.value << " " << c.places;
    }
}

}  // namespace
}  // namespace oracle::testing
