// NVL and DECODE: '' is NULL, DECODE matches NULL with NULL and converts to the type of its
// first search value and first result, as Oracle's SQL Language Reference describes.
#include <gtest/gtest.h>

#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

TEST(NullFunctions, Nvl) {
    OracleConnection connection;
    ExpectResults(connection, {
                                  {"SELECT ora_nvl(NULL, 0)", "int 0"},
                                  {"SELECT ora_nvl('', 'x')", "[x]"},
                                  {"SELECT ora_nvl('', '')", "NULL"},
                                  {"SELECT ora_nvl(5.5, 0)", "real 5.5"},
                                  {"SELECT ora_nvl('a', 'b')", "[a]"},
                              });
}

TEST(NullFunctions, Decode) {
    OracleConnection connection;
    ExpectResults(
        connection,
        {
            {"SELECT ora_decode(NULL, NULL, 'null', 'other')", "[null]"},
            {"SELECT ora_decode('', NULL, 'null', 'other')", "[null]"},
            {"SELECT ora_decode(1, NULL, 'null', 'other')", "[other]"},
            {"SELECT ora_decode(5, 0, 'a')", "NULL"},
            {"SELECT ora_decode(5, 0, 'a', 'default')", "[default]"},
            {"SELECT ora_decode(3, 1, 'one', 2, 'two', 3, 'three')", "[three]"},
            // Numbers compare as numbers; text becomes a number when the first search is one.
            {"SELECT ora_decode(0.0, 0, 'zero')", "[zero]"},
            {"SELECT ora_decode('0', 0, 'zero')", "[zero]"},
            {"SELECT ora_decode('x', 0, 'zero')", "error: ORA-01722: invalid number"},
            {"SELECT ora_decode(5, '5', 'five')", "[five]"},
            {"SELECT ora_decode(5, '05', 'five', 'no')", "[no]"},
            {"SELECT ora_decode(9007199254740993, 9007199254740992, 'same', 'other')", "[other]"},
            {"SELECT ora_decode('0.30000000000000001', 0.3, 'same', 'other')", "[other]"},
            // The result takes the first result's type.
            {"SELECT ora_decode(2, 1, 'a', 7)", "[7]"},
            {"SELECT ora_decode(2, 1, 5, 2, '7')", "int 7"},
            {"SELECT ora_decode(1, 1)", "error: ORA-00938: not enough arguments for function"},
        });
}

// DECODE(:KEY, 0, column, :KEY): a key of 0 keeps every row, any other key only its own.
TEST(NullFunctions, DecodeAsOptionalFilter) {
    OracleConnection connection;
    connection.Exec("CREATE TABLE pedido (romaneio INTEGER)");
    connection.Exec("INSERT INTO pedido VALUES (231477), (231478), (NULL)");
    const std::string count =
        "SELECT count(*) FROM pedido WHERE romaneio = ora_decode(?1, 0, romaneio, ?1)";
    EXPECT_EQ(connection.Eval(count, {0.0}), "int 2");
    EXPECT_EQ(connection.Eval(count, {231477.0}), "int 1");
    EXPECT_EQ(connection.Eval(count, {1.0}), "int 0");
}

}  // namespace
}  // namespace oracle::testing
