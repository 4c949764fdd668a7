// TO_CHAR of dates and TO_DATE through SQLite. Dates are day counts since 1899-12-30:
// 45327 is 2024-02-05; 50589/86400 of a day is 14:03:09. The clock is pinned to 2024-06-15 for
// the defaults (current year and month, RR's century).
#include <gtest/gtest.h>

#include "oracle/runtime/formats/DateFormat.h"
#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

constexpr double kFeb5 = 45327;
constexpr double kFeb5At140309 = kFeb5 + 50589.0 / 86400;
const DateTimeParts kNow{2024, 6, 15, 10, 30, 0};

TEST(DateFunctions, ToCharTable) {
    struct Case {
        double date;
        const char* model;
        const char* expected;
    };
    const Case cases[] = {
        {kFeb5At140309, "DD/MM/YYYY", "[05/02/2024]"},
        {kFeb5At140309, "DDMMYYYY", "[05022024]"},
        {kFeb5At140309, "DDMMRRRR", "[05022024]"},
        {kFeb5At140309, "YYMMDD", "[240205]"},
        {kFeb5At140309, "HH24:MI:SS", "[14:03:09]"},
        {kFeb5At140309, "dd/mm/yyyy hh24:mi:ss", "[05/02/2024 14:03:09]"},
        {kFeb5At140309, "DD-MON-RR", "[05-FEB-24]"},
        {kFeb5At140309, "Mon dd", "[Feb 05]"},
        {kFeb5At140309, "MONTH|", "error: ORA-01821: date format not recognized (at '|')"},
        {kFeb5At140309, "MONTH\"|\"", "[FEBRUARY |]"},
        {kFeb5At140309, "FMMonth DD", "[February 5]"},
        {kFeb5At140309, "FMDD/MM/YYYY", "[5/2/2024]"},
        {kFeb5At140309, "HH:MI AM", "[02:03 PM]"},
        {kFeb5, "HH12 am", "[12 am]"},
        // A date holds whole seconds: arithmetic lands near one and is rounded to it.
        {kFeb5 + 1.0 / 24 * 8, "dd/mm/yyyy hh24:mi:ss", "[05/02/2024 08:00:00]"},
        {kFeb5 + 86399.6 / 86400, "dd/mm/yyyy hh24:mi:ss", "[06/02/2024 00:00:00]"},
        {1, "DD/MM/YYYY", "[31/12/1899]"},
        // Before the epoch the time still runs forward from midnight, as in the module's
        // date-time: -1.25 is 1899-12-29 06:00.
        {-1, "DD/MM/YYYY", "[29/12/1899]"},
        {-1.25, "DD/MM/YYYY HH24:MI", "[29/12/1899 06:00]"},
        {kFeb5At140309, "DD/MM/YYYY SSSSS", "[05/02/2024 50589]"},
        {kFeb5, "DD/MM/YYYY DS", "error: date format element 'DS' (position 12) is not supported"},
        {kFeb5, "DD/MM/BOGUS", "error: ORA-01821: date format not recognized (at 'BOGUS')"},
        {3e6, "DD/MM/YYYY",
         "error: ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
    };
    OracleConnection connection;
    for (const auto& c : cases) {
        EXPECT_EQ(connection.Eval("SELECT ora_to_char(?1, ?2)", {c.date, std::string(c.model)}),
                  c.expected)
            << c.date << " '" << c.model << "'";
    }
}

TEST(DateFunctions, ToDateTable) {
    const PinnedClock clock(kNow);
    struct Case {
        const char* text;
        const char* model;
        const char* expected;  // as DD/MM/YYYY HH24:MI:SS, or the error
    };
    const Case cases[] = {
        {"05/02/2024", "DD/MM/YYYY", "[05/02/2024 00:00:00]"},
        {"5/2/2024", "DD/MM/YYYY", "[05/02/2024 00:00:00]"},
        // Without FX, punctuation matches any punctuation or none.
        {"05022024", "DD/MM/YYYY", "[05/02/2024 00:00:00]"},
        {"05-02-2024", "DD/MM/YYYY", "[05/02/2024 00:00:00]"},
        {"05/02/2024 14:03:09", "DD/MM/YYYY HH24:MI:SS", "[05/02/2024 14:03:09]"},
        {"05/02/2024", "DD/MM/YYYY HH24:MI:SS", "[05/02/2024 00:00:00]"},
        {"02:03 PM", "HH:MI AM", "[01/06/2024 14:03:00]"},
        {"12:00 AM", "HH:MI AM", "[01/06/2024 00:00:00]"},
        // RR: two digits go to the century nearest the current year; four stay as given.
        {"05/02/24", "DD/MM/RRRR", "[05/02/2024 00:00:00]"},
        {"05/02/99", "DD/MM/RR", "[05/02/1999 00:00:00]"},
        {"05/02/49", "DD/MM/RR", "[05/02/2049 00:00:00]"},
        {"05/02/1949", "DD/MM/RR", "[05/02/1949 00:00:00]"},
        {"05/02/99", "DD/MM/YY", "[05/02/2099 00:00:00]"},
        {"05/02/24", "DD/MM/YYYY", "[05/02/0024 00:00:00]"},
        // MM also reads month names; MON reads names in any letter case.
        {"05-FEB-24", "DD/MM/RRRR", "[05/02/2024 00:00:00]"},
        {"05-february-2024", "DD-MON-YYYY", "[05/02/2024 00:00:00]"},
        // Missing elements: current year and month, first day, midnight.
        {"2023", "YYYY", "[01/06/2023 00:00:00]"},
        {"31/02/2024", "DD/MM/YYYY", "error: ORA-01839: date not valid for month specified"},
        {"29/02/2023", "DD/MM/YYYY", "error: ORA-01839: date not valid for month specified"},
        {"32/01/2024", "DD/MM/YYYY",
         "error: ORA-01847: day of month must be between 1 and last day of month"},
        {"01/13/2024", "DD/MM/YYYY", "error: ORA-01843: not a valid month"},
        {"05-FEV-24", "DD-MON-RR", "error: ORA-01843: not a valid month"},
        {"ab/01/2024", "DD/MM/YYYY",
         "error: ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"01/01/2024 x", "DD/MM/YYYY",
         "error: ORA-01830: date format picture ends before converting entire input string"},
        {"24:00", "HH24:MI", "error: ORA-01850: hour must be between 0 and 23"},
        {"13:00", "HH:MI", "error: ORA-01849: hour must be between 1 and 12"},
        {"10:60", "HH24:MI", "error: ORA-01851: minutes must be between 0 and 59"},
        {"00/01/2024", "DD/MM/YYYY",
         "error: ORA-01847: day of month must be between 1 and last day of month"},
        {"01/01/0000", "DD/MM/YYYY",
         "error: ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"01 01", "DD DD", "error: ORA-01810: format code appears twice"},
    };
    OracleConnection connection;
    for (const auto& c : cases) {
        EXPECT_EQ(connection.Eval("SELECT ora_to_char(ora_to_date(?1, ?2), "
                                  "'DD/MM/YYYY HH24:MI:SS')",
                                  {std::string(c.text), std::string(c.model)}),
                  c.expected)
            << "'" << c.text << "' '" << c.model << "'";
    }
}

TEST(DateFunctions, RoundYearRule) {
    // The four cases of Oracle's RR rule, by the current year's half of the century.
    EXPECT_EQ(ResolveRoundYear(49, 2024), 2049);
    EXPECT_EQ(ResolveRoundYear(50, 2024), 1950);
    EXPECT_EQ(ResolveRoundYear(49, 2051), 2149);
    EXPECT_EQ(ResolveRoundYear(50, 2051), 2050);
    EXPECT_EQ(ResolveRoundYear(0, 1999), 2000);
    EXPECT_EQ(ResolveRoundYear(99, 1999), 1999);
}

TEST(DateFunctions, ToDateUsesTheSessionFormat) {
    const PinnedClock clock(kNow);
    OracleConnection connection;
    // Default DD-MON-RR: a DATE argument goes through it and loses its time.
    EXPECT_EQ(connection.Eval("SELECT ora_to_date(?1, 'DD/MM/RRRR')", {kFeb5At140309}),
              "real 45327");
    EXPECT_EQ(connection.Eval("SELECT ora_to_date('05-FEB-24')"), "real 45327");
    NlsSettings nls = GetNls(connection.db());
    nls.dateFormat = "DD/MM/YYYY";
    SetNls(connection.db(), nls);
    EXPECT_EQ(connection.Eval("SELECT ora_to_date('05/02/2024')"), "real 45327");
    // MM also reads a month name and YYYY takes two digits as they are: the year 24.
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(ora_to_date('05-FEB-24'), 'DD/MM/YYYY')"),
              "[05/02/0024]");
    // The packing date of the export: a print date, else the label's day, read back as
    // DD/MM/RRRR after the session wrote it.
    const std::string packingDate =
        "SELECT ora_to_char(ora_to_date(ora_nvl(?1, ora_trunc(?2)), 'DD/MM/RRRR'), 'DDMMRRRR')";
    EXPECT_EQ(connection.Eval(packingDate, {nullptr, kFeb5At140309}), "[05022024]");
    EXPECT_EQ(connection.Eval(packingDate, {kFeb5 + 1, kFeb5At140309}), "[06022024]");
    EXPECT_EQ(connection.Eval(packingDate, {nullptr, nullptr}), "NULL");
}

TEST(DateFunctions, MarkedDatesConvertThroughTheSessionFormat) {
    const PinnedClock clock(kNow);
    OracleConnection connection;
    EXPECT_EQ(connection.Eval("SELECT ora_concat('em ', ora_date(?1))", {kFeb5At140309}),
              "[em 05-FEB-24]");
    EXPECT_EQ(connection.Eval("SELECT ora_concat(ora_sysdate(), '')"), "[15-JUN-24]");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(ora_sysdate(), 'DD/MM/YYYY HH24:MI:SS')"),
              "[15/06/2024 10:30:00]");
    EXPECT_EQ(connection.Eval("SELECT ora_upper(ora_to_char(ora_nvl(NULL, ora_sysdate())))"),
              "[15-JUN-24]");
    // ora_date makes a DATE of arithmetic: whole seconds, equal to the same date read from text.
    EXPECT_EQ(connection.Eval("SELECT ora_date(ora_arith('45327 + 1 / 24 * 8')) = "
                              "ora_to_date('05/02/2024 08:00', 'DD/MM/YYYY HH24:MI')"),
              "int 1");
    // An unmarked day count is a number.
    EXPECT_EQ(connection.Eval("SELECT ora_concat('n ', ?1)", {kFeb5}), "[n 45327]");
}

}  // namespace
}  // namespace oracle::testing
