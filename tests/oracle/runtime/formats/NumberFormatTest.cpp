// TO_CHAR(number, model) through SQLite, in both decimal-character sessions. Expected texts
// follow Oracle's "Format Models" reference (number format elements and its table of results
// of number conversions); brackets in the expectations make the blanks visible.
#include <gtest/gtest.h>

#include <span>

#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

struct ToCharCase {
    double value;
    const char* model;
    char decimal;  // the session's decimal character
    const char* expected;
};

void ExpectToChar(std::span<const ToCharCase> cases) {
    for (const auto& c : cases) {
        OracleConnection connection;
        connection.UseDecimal(c.decimal);
        EXPECT_EQ(connection.Eval("SELECT ora_to_char(?1, ?2)", {c.value, std::string(c.model)}),
                  c.expected)
            << c.value << " '" << c.model << "' decimal '" << c.decimal << "'";
    }
}

TEST(NumberFormat, ToCharTable) {
    const ToCharCase cases[] = {
        // Weights in '999999D999': one sign position more than the model; D is the session's.
        {53.5, "999999D999", ',', "[     53,500]"},
        {53.5, "999999D999", '.', "[     53.500]"},
        {1000, "999999D999", ',', "[   1000,000]"},
        {123456.789, "999999D999", ',', "[ 123456,789]"},
        // 9s print no zero left of the decimal mark: TO_CHAR(0, '999999D999') is 7 blanks, ',000'.
        {0, "999999D999", ',', "[       ,000]"},
        {0.5, "999999D999", ',', "[       ,500]"},
        {-53.5, "999999D999", ',', "[    -53,500]"},
        {-0.25, "999999D999", '.', "[      -.250]"},
        // Rounding half away from zero on the decimal value: 12.345 and 2.675 are not exact in
        // binary (12.34499.., 2.67499..), yet round up as Oracle's NUMBER does.
        {12.345, "99D99", '.', "[ 12.35]"},
        {2.675, "9D99", '.', "[ 2.68]"},
        {-2.675, "9D99", '.', "[-2.68]"},
        {0.0004, "999999D999", '.', "[       .000]"},
        {0.0005, "999999D999", '.', "[       .001]"},
        // Overflow is decided after rounding and fills one more '#' than the model's length.
        {999999.9994, "999999D999", '.', "[ 999999.999]"},
        {999999.9996, "999999D999", '.', "[###########]"},
        {1234567, "999999D999", ',', "[###########]"},
        // 0 forces digits from its position on; the sign position stays blank.
        {53500, "0000000", ',', "[ 0053500]"},
        {5, "000", '.', "[ 005]"},
        {0, "09", '.', "[ 00]"},
        {7, "09", '.', "[ 07]"},
        {100, "09", '.', "[###]"},
        {-7, "09", '.', "[-07]"},
        {0, "90.99", '.', "[  0.00]"},
        {0, "99.99", '.', "[   .00]"},
        {-0.2, "99.99", '.', "[  -.20]"},
        {0, "9999", '.', "[    0]"},
        {0.4, "9999", '.', "[    0]"},
        {1, "9999", '.', "[    1]"},
        {123.456, "999.999", '.', "[ 123.456]"},
        {-123.456, "999.999", '.', "[-123.456]"},
        // A literal '.' is a point whatever the session says; FM drops the blanks.
        {53.5, "FM000.000", ',', "[053.500]"},
        {53.5, "FM000.000", '.', "[053.500]"},
        {0, "FM000.000", ',', "[000.000]"},
        {-5.5, "FM000.000", '.', "[-005.500]"},
        {999.9995, "FM000.000", '.', "[#######]"},
        {1000, "FM000.000", ',', "[#######]"},
        // FM drops trailing zeros at 9 positions right of the decimal mark, not at 0 positions.
        {123.45, "FM999.009", '.', "[123.45]"},
        {123, "FM999.009", '.', "[123.00]"},
        {0.5, "FM999D99", ',', "[,5]"},
        {0, "FM9990.99", '.', "[0.]"},
        // G and ',' show only once a digit stands to their left.
        {1234.5, "9G999D99", '.', "[ 1,234.50]"},
        {1234.5, "9G999D99", ',', "[ 1.234,50]"},
        {123, "9,999", ',', "[   123]"},
        {1234567, "FM9,999,999", ',', "[1,234,567]"},
    };
    ExpectToChar(cases);
}

// The sign, currency and notation elements, from the reference's table of number conversions
// (-1234567890 with '9999999999S' is '1234567890-', 123.456 with '9.9EEEE' is '  1.2E+02',
// 1E+123 with '9.9EEEE' is ' 1.0E+123', 0 with 'B9999' is blank) and the elements' rules.
TEST(NumberFormat, SignCurrencyAndNotationElements) {
    const ToCharCase cases[] = {
        {-1234567890, "9999999999S", '.', "[1234567890-]"},
        {1234567890, "9999999999S", '.', "[1234567890+]"},
        {12, "S9999", '.', "[  +12]"},
        {-12, "S9999", '.', "[  -12]"},
        {-12, "FMS9999", '.', "[-12]"},
        {-12, "9999MI", '.', "[  12-]"},
        {12, "9999MI", '.', "[  12 ]"},
        {12, "FM9999MI", '.', "[12]"},
        {-12.5, "99D9PR", ',', "[<12,5>]"},
        {12.5, "99D9PR", ',', "[ 12,5 ]"},
        {12.5, "FM99D9PR", ',', "[12,5]"},
        {1234, "$9,999", '.', "[ $1,234]"},
        {-1234, "$9,999", '.', "[-$1,234]"},
        {1234, "FM$9G999D00", ',', "[$1.234,00]"},
        {0, "B9999", '.', "[     ]"},
        {1, "B9999", '.', "[    1]"},
        {0.5, "B0.99", '.', "[  .50]"},
        {0.5, "0.99", '.', "[ 0.50]"},
        {12.345, "99V99", '.', "[ 1235]"},
        {-1.5, "9V9", '.', "[-15]"},
        {123.456, "9.9EEEE", '.', "[  1.2E+02]"},
        {1e123, "9.9EEEE", '.', "[ 1.0E+123]"},
        {123.456, "FM9.9EEEE", '.', "[1.2E+02]"},
        {-0.000123456, "9.99EEEE", ',', "[ -1.23E-04]"},
        {9.96, "9.9EEEE", '.', "[  1.0E+01]"},
        {0, "9.9EEEE", '.', "[  0.0E+00]"},
        {255, "XXXX", '.', "[   FF]"},
        {255, "xx", '.', "[ ff]"},
        {255, "0XXX", '.', "[ 00FF]"},
        {255, "FMXXXX", '.', "[FF]"},
        {255.5, "XX", '.', "[###]"},
        {-1, "XX", '.', "[###]"},
        {4095, "XX", '.', "[###]"},
        // AMERICA's currencies: L and U '$', C 'USD'.
        {12.5, "FML99D99", '.', "[$12.5]"},
        {12.5, "FM99D99C", '.', "[12.5USD]"},
        {-12.5, "L99D99", '.', "[-$12.50]"},
        {12.5, "FMU99D99", '.', "[$12.5]"},
    };
    ExpectToChar(cases);
}

// BRAZIL's currencies, and TO_NUMBER reading what these elements write.
TEST(NumberFormat, CurrencyFollowsTheTerritoryAndReadsBack) {
    OracleConnection connection;
    NlsSettings brazil{
        ',', '.', "DD/MM/YYYY", {DateLanguage::BrazilianPortuguese, Territory::Brazil}};
    SetNls(connection.db(), brazil);
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(1234.5, 'FML9G999D99')"), "[R$1.234,5]");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(1234.5, 'FM9G999D99C')"), "[1.234,5BRL]");
    const std::vector<SqlCase> reads = {
        {"SELECT ora_to_number('R$1.234,50', 'L9G999D99')", "real 1234.5"},
        {"SELECT ora_to_number('1234-', '9999MI')", "int -1234"},
        {"SELECT ora_to_number('<12,5>', '99D9PR')", "real -12.5"},
        {"SELECT ora_to_number('+12', 'S99')", "int 12"},
        {"SELECT ora_to_number('12', 'S99')", "error: ORA-01722: invalid number"},
        {"SELECT ora_to_number('1235', '99V99')", "real 12.35"},
        {"SELECT ora_to_number('1,2E+02', '9D9EEEE')", "int 120"},
        {"SELECT ora_to_number('ff', 'XX')", "int 255"},
        {"SELECT ora_to_number('fg', 'XX')", "error: ORA-01722: invalid number"},
    };
    ExpectResults(connection, reads);
}

TEST(NumberFormat, IntegerAndTextValues) {
    OracleConnection connection;
    connection.UseDecimal(',');
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(5, '000')"), "[ 005]");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(-12, 'FM000')"), "[-012]");
    // Text is read as a number with the session's decimal character first.
    EXPECT_EQ(connection.Eval("SELECT ora_to_char('53500', '0000000')"), "[ 0053500]");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char('53,5', '99D9')"), "[ 53,5]");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char('53.5', '99D9')"),
              "error: ORA-01722: invalid number");
}

TEST(NumberFormat, NullAndEmptyGiveNull) {
    OracleConnection connection;
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(NULL, '999')"), "NULL");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char('', '999')"), "NULL");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(5, NULL)"), "NULL");
}

// TM, TM9 and TME: "The text minimum number format model returns (in decimal output) the
// smallest number of characters possible"; TM9 in fixed notation unless the output exceeds 64
// characters, TME in scientific notation. RN/rn: Roman numerals in upper or lower case, for an
// integer between 1 and 3999 (Number Format Elements).
TEST(NumberFormat, TextMinimumAndRomanNumerals) {
    const ToCharCase cases[] = {
        {53.5, "TM", ',', "[53,5]"},
        {0.5, "tm9", '.', "[.5]"},
        {-12, "TM9", '.', "[-12]"},
        {1e63, "TM", '.', "[1000000000000000000000000000000000000000000000000000000000000000]"},
        {1e64, "TM", '.', "[1E+64]"},
        {-1e63, "TM", '.', "[-1E+63]"},
        {1e-63, "TM", '.', "[.000000000000000000000000000000000000000000000000000000000000001]"},
        {1.5e-70, "TM", ',', "[1,5E-70]"},
        {12345, "TME", '.', "[1.2345E+04]"},
        {-0.5, "tme", ',', "[-5E-01]"},
        {1e100, "TME", '.', "[1E+100]"},
        {0, "TME", '.', "[0E+00]"},
        {1999, "RN", '.', "[        MCMXCIX]"},
        {14, "FMrn", '.', "[xiv]"},
        {3999, "FMRN", '.', "[MMMCMXCIX]"},
        {2.5, "FMRN", '.', "[III]"},
        {4000, "RN", '.', "[###############]"},
        {0, "RN", '.', "[###############]"},
        {-5, "FMRN", '.', "[###############]"},
    };
    ExpectToChar(cases);
    OracleConnection connection;
    EXPECT_EQ(connection.Eval("SELECT ora_to_number(' 1.5E3 ', 'TM')"), "int 1500");
}

TEST(NumberFormat, RefusesModelsItCannotApply) {
    OracleConnection connection;
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(5, '99D9D9')"),
              "error: ORA-01481: invalid number format model '99D9D9'");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(5, '9.9,9')"),
              "error: ORA-01481: invalid number format model '9.9,9'");
    // Signs where Oracle allows none: MI and PR only last, S only first or last, one sign.
    for (const char* model : {"MI999", "9S99", "S999MI", "99PR9", "9X", "XX9", "9V9.9", "9,9EEEE",
                              "9L9", "FM99TM", "TM99", "TM9E", "9RN", "RN9"}) {
        EXPECT_EQ(connection.Eval("SELECT ora_to_char(5, ?1)", {std::string(model)}),
                  "error: ORA-01481: invalid number format model '" + std::string(model) + "'")
            << model;
    }
}

// The weight columns of the export: trimmed, stripped of commas and padded with zeros to six,
// which gives grams only in a comma session; 1000 kg no longer fits and is cut.
TEST(NumberFormat, ExportWeightField) {
    const std::string sql =
        "SELECT ora_lpad(ora_replace(ora_trim(ora_to_char(?1, '999999D999')), ',', ''), 6, 0)";
    struct Case {
        double kilograms;
        char decimal;
        const char* expected;
    };
    const Case cases[] = {
        {53.5, ',', "[053500]"}, {0, ',', "[000000]"}, {0.75, ',', "[000750]"},
        {1000, ',', "[100000]"}, {2, ',', "[002000]"}, {53.5, '.', "[53.500]"},
    };
    for (const auto& c : cases) {
        OracleConnection connection;
        connection.UseDecimal(c.decimal);
        EXPECT_EQ(connection.Eval(sql, {c.kilograms}), c.expected) << c.kilograms;
    }
}

// The bar code's weight: the number times 1000 turned into text by the session, commas removed
// by TRANSLATE, read again as a number and written with seven digits.
TEST(NumberFormat, BarCodeWeightPart) {
    const std::string sql =
        "SELECT ora_trim(ora_to_char(ora_translate(?1 * 1000, '0123456789,', '0123456789'),"
        " '0000000'))";
    OracleConnection connection;
    connection.UseDecimal(',');
    EXPECT_EQ(connection.Eval(sql, {53.5}), "[0053500]");
    EXPECT_EQ(connection.Eval(sql, {12.345}), "[0012345]");
    EXPECT_EQ(connection.Eval(sql, {53.4567}), "[0534567]");
}

}  // namespace
}  // namespace oracle::testing
