// The everyday Oracle functions of reports, translated and run, against the results Oracle's SQL
// Language Reference prints or that follow from the rule it states. Each table names the section
// of the reference its cases come from. Dates show through TO_CHAR; a DATE value itself is a REAL
// day count here.
#include <gtest/gtest.h>

#include "oracle/Translator.h"
#include "oracle/base/DialectError.h"
#include "oracle/runtime/session/Nls.h"
#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

void ExpectOracleResults(const OracleConnection& connection, const std::vector<SqlCase>& cases) {
    for (const auto& c : cases) {
        std::string result;
        try {
            result = connection.Eval(Translate(c.sql).statements.back());
        } catch (const DialectError& e) {
            result = std::string("refused: ") + e.what();
        }
        EXPECT_EQ(result, c.expected) << c.sql;
    }
}

// "ADD_MONTHS", "LAST_DAY", "MONTHS_BETWEEN", "NEXT_DAY".
TEST(EverydayFunctions, DateArithmetic) {
    OracleConnection connection;
    ExpectOracleResults(
        connection,
        {
            // ADD_MONTHS: the last day of a month, or a day the result month lacks, gives the
            // result month's last day; the time stays.
            {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('31/01/2024','DD/MM/YYYY'), 1), 'YYYY-MM-DD') "
             "FROM DUAL",
             "[2024-02-29]"},
            {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('29/02/2024','DD/MM/YYYY'), 12), 'YYYY-MM-DD') "
             "FROM DUAL",
             "[2025-02-28]"},
            {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('28/02/2023','DD/MM/YYYY'), 1), 'YYYY-MM-DD') "
             "FROM DUAL",
             "[2023-03-31]"},
            {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('15/03/2024 13:45','DD/MM/YYYY HH24:MI'), -3), "
             "'YYYY-MM-DD HH24:MI') FROM DUAL",
             "[2023-12-15 13:45]"},
            {"SELECT ADD_MONTHS(TO_DATE('15/12/9999','DD/MM/YYYY'), 1) FROM DUAL",
             "error: ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
            {"SELECT ADD_MONTHS(NULL, 1) FROM DUAL", "NULL"},
            // "Datetime Literals": DATE 'YYYY-MM-DD' is a date without time.
            {"SELECT TO_CHAR(ADD_MONTHS(DATE '2024-01-31', 1), 'YYYY-MM-DD HH24:MI:SS') FROM DUAL",
             "[2024-02-29 00:00:00]"},
            {"SELECT DATE '2024-03-01' - DATE '2024-02-01' FROM DUAL", "real 29"},
            {"SELECT TO_CHAR(DATE '2024-02-30', 'YYYY-MM-DD') FROM DUAL",
             "error: ORA-01839: date not valid for month specified"},
            // A text date is read with the session's date format (DD-MON-RR).
            {"SELECT TO_CHAR(ADD_MONTHS('31-JAN-24', 1), 'YYYY-MM-DD') FROM DUAL", "[2024-02-29]"},
            {"SELECT TO_CHAR(LAST_DAY(TO_DATE('10/02/2024 08:30','DD/MM/YYYY HH24:MI')), "
             "'YYYY-MM-DD HH24:MI') FROM DUAL",
             "[2024-02-29 08:30]"},
            {"SELECT TO_CHAR(LAST_DAY(TO_DATE('10/02/2023','DD/MM/YYYY')), 'DD') FROM DUAL",
             "[28]"},
            // MONTHS_BETWEEN: the printed example is 1.03225806 (1 + 1/31).
            {"SELECT ROUND(MONTHS_BETWEEN(TO_DATE('02-02-1995','MM-DD-YYYY'), "
             "TO_DATE('01-01-1995','MM-DD-YYYY')), 8) FROM DUAL",
             "real 1.03225806"},
            // Same day of the month: whole months, the times ignored.
            {"SELECT MONTHS_BETWEEN(TO_DATE('15/03/2024','DD/MM/YYYY'), "
             "TO_DATE('15/01/2024 18:00','DD/MM/YYYY HH24:MI')) FROM DUAL",
             "int 2"},
            // Both last days of their months: whole months.
            {"SELECT MONTHS_BETWEEN(TO_DATE('31/03/2024','DD/MM/YYYY'), "
             "TO_DATE('29/02/2024','DD/MM/YYYY')) FROM DUAL",
             "int 1"},
            {"SELECT MONTHS_BETWEEN(TO_DATE('30/04/2024','DD/MM/YYYY'), "
             "TO_DATE('31/01/2024','DD/MM/YYYY')) FROM DUAL",
             "int 3"},
            // Otherwise the days and the times over a 31-day month: -1 month + half a day.
            {"SELECT ROUND(MONTHS_BETWEEN(TO_DATE('02/01/2024','DD/MM/YYYY'), "
             "TO_DATE('01/02/2024 12:00','DD/MM/YYYY HH24:MI')) * 62, 10) FROM DUAL",
             "real -61"},
            {"SELECT MONTHS_BETWEEN(TO_DATE('01/01/2024','DD/MM/YYYY'), "
             "TO_DATE('01/02/2024 12:00','DD/MM/YYYY HH24:MI')) FROM DUAL",
             "int -1"},
            // NEXT_DAY: the printed example, NEXT_DAY('02-FEB-2001', 'TUESDAY') is 06-FEB-2001.
            {"SELECT TO_CHAR(NEXT_DAY(TO_DATE('02-FEB-2001','DD-MON-YYYY'), 'TUESDAY'), "
             "'DD-MON-YYYY') FROM DUAL",
             "[06-FEB-2001]"},
            // The same weekday is a week later; the abbreviation suffices, in any letter case, and
            // what follows it is ignored; the time stays.
            {"SELECT TO_CHAR(NEXT_DAY(TO_DATE('02/02/2001 10:30','DD/MM/YYYY HH24:MI'), 'fri'), "
             "'DD/MM/YYYY HH24:MI') FROM DUAL",
             "[09/02/2001 10:30]"},
            {"SELECT TO_CHAR(NEXT_DAY(TO_DATE('02/02/2001','DD/MM/YYYY'), 'Sunxyz'), 'DD/MM') "
             "FROM DUAL",
             "[04/02]"},
            {"SELECT NEXT_DAY(SYSDATE, 'SU') FROM DUAL",
             "error: ORA-01846: not a valid day of the week"},
        });
}

// "ROUND and TRUNC Date Functions". 14/02/2024 is a Wednesday; 2023 began on a Sunday.
TEST(EverydayFunctions, DateTruncAndRound) {
    OracleConnection connection;
    const auto at = [](const char* date, const char* call) {
        return std::string("SELECT TO_CHAR(") + call + "(TO_DATE('" + date +
               "','DD/MM/YYYY HH24:MI'), '";
    };
    const auto fmt = [](std::string head, const char* unit) {
        return head + unit + "'), 'DD/MM/YYYY') FROM DUAL";
    };
    ExpectOracleResults(
        connection,
        {
            // The printed examples: ROUND(27-OCT-00, 'YEAR') is 01-JAN-01.
            {"SELECT TO_CHAR(ROUND(TO_DATE('27-OCT-00','DD-MON-YY'), 'YEAR'), 'DD-MON-YY') "
             "FROM DUAL",
             "[01-JAN-01]"},
            {"SELECT TO_CHAR(TRUNC(TO_DATE('27-OCT-92','DD-MON-YY'), 'YEAR'), 'DD-MON-YY') "
             "FROM DUAL",
             "[01-JAN-92]"},
            // Quarter; ROUND goes up on the 16th day of the quarter's second month.
            {fmt(at("14/02/2024 15:00", "TRUNC"), "Q").c_str(), "[01/01/2024]"},
            {fmt(at("15/02/2024 23:00", "ROUND"), "Q").c_str(), "[01/01/2024]"},
            {fmt(at("16/02/2024 00:00", "ROUND"), "Q").c_str(), "[01/04/2024]"},
            {fmt(at("20/12/2024 00:00", "ROUND"), "Q").c_str(), "[01/01/2025]"},
            // IW: the Monday of the ISO week.
            {fmt(at("14/02/2024 15:00", "TRUNC"), "IW").c_str(), "[12/02/2024]"},
            {fmt(at("04/02/2024 15:00", "TRUNC"), "IW").c_str(), "[29/01/2024]"},
            // WW: weeks start on the weekday of 1 January (a Sunday in 2023).
            {fmt(at("15/02/2023 15:00", "TRUNC"), "WW").c_str(), "[12/02/2023]"},
            // W: weeks start on the weekday of the 1st of the month.
            {fmt(at("14/02/2024 15:00", "TRUNC"), "W").c_str(), "[08/02/2024]"},
            // D, DY, DAY: the first day of the week in the territory (AMERICA: Sunday).
            {fmt(at("14/02/2024 15:00", "TRUNC"), "D").c_str(), "[11/02/2024]"},
            {fmt(at("14/02/2024 15:00", "TRUNC"), "DAY").c_str(), "[11/02/2024]"},
            {fmt(at("11/02/2024 00:00", "TRUNC"), "DY").c_str(), "[11/02/2024]"},
            // ROUND by a week goes up half a week (three and a half days) after its start.
            {fmt(at("14/02/2024 11:59", "ROUND"), "D").c_str(), "[11/02/2024]"},
            {fmt(at("14/02/2024 12:00", "ROUND"), "D").c_str(), "[18/02/2024]"},
            {fmt(at("15/02/2024 11:00", "ROUND"), "IW").c_str(), "[12/02/2024]"},
            {fmt(at("15/02/2024 12:00", "ROUND"), "IW").c_str(), "[19/02/2024]"},
            // CC, SCC: centuries start with years ending in 01; ROUND goes up from the 51st year.
            {fmt(at("14/02/2024 15:00", "TRUNC"), "CC").c_str(), "[01/01/2001]"},
            {fmt(at("31/12/2000 23:00", "TRUNC"), "SCC").c_str(), "[01/01/1901]"},
            {fmt(at("31/12/2050 23:00", "ROUND"), "CC").c_str(), "[01/01/2001]"},
            {fmt(at("01/01/2051 00:00", "ROUND"), "scc").c_str(), "[01/01/2101]"},
            // IYYY, IYY, IY, I: the ISO year starts on the Monday of the week of 4 January;
            // 01/01/2021 is in ISO year 2020 (from 30/12/2019), 31/12/2024 in 2025 (from
            // 30/12/2024).
            {fmt(at("14/02/2024 15:00", "TRUNC"), "IYYY").c_str(), "[01/01/2024]"},
            {fmt(at("01/01/2021 15:00", "TRUNC"), "IYY").c_str(), "[30/12/2019]"},
            {fmt(at("31/12/2024 15:00", "TRUNC"), "IY").c_str(), "[30/12/2024]"},
            {fmt(at("03/01/2021 15:00", "TRUNC"), "I").c_str(), "[30/12/2019]"},
            {fmt(at("30/06/2024 23:00", "ROUND"), "IYYY").c_str(), "[01/01/2024]"},
            {fmt(at("01/07/2024 00:00", "ROUND"), "IYYY").c_str(), "[30/12/2024]"},
            // Y, YY, YYY, SYYYY, YEAR, SYEAR: the year, up from the 1st of July.
            {fmt(at("14/02/2024 15:00", "TRUNC"), "SYEAR").c_str(), "[01/01/2024]"},
            {fmt(at("01/07/2024 00:00", "ROUND"), "Y").c_str(), "[01/01/2025]"},
            {fmt(at("14/02/2024 15:00", "TRUNC"), "QQ").c_str(),
             "error: ORA-01821: date format not recognized ('QQ')"},
        });
}

// "Datetime Format Elements" and "Datetime Format Element Suffixes". 05/02/2024 is a Monday,
// the 36th day of 2024, in ISO week 6; 01/01/2021 was a Friday in ISO week 53 of 2020.
TEST(EverydayFunctions, DateFormatElements) {
    OracleConnection connection;
    const auto feb5 = [](const char* model) {
        return std::string("SELECT TO_CHAR(TO_DATE('05/02/2024 14:03','DD/MM/YYYY HH24:MI'), '") +
               model + "') FROM DUAL";
    };
    const std::vector<std::pair<std::string, const char*>> cases = {
        {feb5("DY Dy dy"), "[MON Mon mon]"},
        {feb5("DAY\"|\"Day\"|\""), "[MONDAY   |Monday   |]"},
        {feb5("FMDay, Month DD"), "[Monday, February 5]"},
        {feb5("D DDD WW IW W Q"), "[2 036 06 06 1 1]"},
        {feb5("J"), "[2460346]"},
        {feb5("DDTH DDth FMDDth"), "[05TH 05th 5th]"},
        {feb5("DDSP Ddsp ddspth DDTHSP"), "[FIVE Five fifth FIFTH]"},
        {feb5("YYYYSP"), "[TWO THOUSAND TWENTY-FOUR]"},
        {feb5("DDDSPTH"), "[THIRTY-SIXTH]"},
        {feb5("HH24SP MISPTH"), "[FOURTEEN THIRD]"},
        {feb5("MMTH"), "[02ND]"},
        {"SELECT TO_CHAR(TO_DATE('01/01/2021','DD/MM/YYYY'), 'WW IW D') FROM DUAL", "[01 53 6]"},
        {"SELECT TO_CHAR(TO_DATE('11/12/2024','DD/MM/YYYY'), 'DDTH DDD Jsp') FROM DUAL",
         "[11TH 346 Two Million Four Hundred Sixty Thousand Six Hundred Fifty-Six]"},
        {"SELECT TO_CHAR(TO_DATE('22/12/2024','DD/MM/YYYY'), 'DDTH') || "
         "TO_CHAR(TO_DATE('23/12/2024','DD/MM/YYYY'), 'DDTH') || "
         "TO_CHAR(TO_DATE('12/12/2024','DD/MM/YYYY'), 'DDTH') FROM DUAL",
         "[22ND23RD12TH]"},
        {feb5("YEAR"), "error: date format element 'YEAR' (position 1) is not supported"},
    };
    for (const auto& [sql, expected] : cases) {
        EXPECT_EQ(connection.Eval(Translate(sql).statements.back()), expected) << sql;
    }
}

// "Datetime Format Elements": signed, comma-grouped and shortened years, ISO years, centuries,
// eras, dotted meridians, Roman months and seconds past midnight, written and read; the elements
// the table marks as not for TO_* datetime functions raise ORA-01820 in TO_DATE.
TEST(EverydayFunctions, YearsErasCenturiesAndSecondsOfTheDay) {
    OracleConnection connection;
    const auto feb5 = [](const char* model) {
        return std::string("SELECT TO_CHAR(TO_DATE('05/02/2024 14:03','DD/MM/YYYY HH24:MI'), '") +
               model + "') FROM DUAL";
    };
    const auto read = [](const char* text, const char* model) {
        return std::string("SELECT TO_CHAR(TO_DATE('") + text + "', '" + model +
               "'), 'YYYY-MM-DD HH24:MI:SS') FROM DUAL";
    };
    const std::vector<std::pair<std::string, const char*>> cases = {
        {feb5("SSSSS"), "[50580]"},
        {feb5("SYYYY FMSYYYY"), "[ 2024 2024]"},
        {feb5("Y,YYY YYY Y"), "[2,024 024 4]"},
        {feb5("IYYY IYY IY I"), "[2024 024 24 4]"},
        {"SELECT TO_CHAR(TO_DATE('01/01/2021','DD/MM/YYYY'), 'IYYY YYYY') FROM DUAL",
         "[2020 2021]"},
        {feb5("CC SCC CCTH"), "[21  21 21ST]"},
        {"SELECT TO_CHAR(TO_DATE('31/12/2000','DD/MM/YYYY'), 'CC') FROM DUAL", "[20]"},
        {feb5("AD A.D. bc b.c."), "[AD A.D. ad a.d.]"},
        {feb5("HH12 A.M. p.m."), "[02 P.M. p.m.]"},
        {"SELECT TO_CHAR(TO_DATE('05/02/2024 09:00','DD/MM/YYYY HH24:MI'), 'P.M.') FROM DUAL",
         "[A.M.]"},
        {feb5("RM|rm|FMRM"), "error: ORA-01821: date format not recognized (at '|rm|FMRM')"},
        {feb5("RM\"|\"rm\"|\"FMRM"), "[II  |ii  |II]"},
        {"SELECT TO_CHAR(TO_DATE('05/12/2024','DD/MM/YYYY'), 'RM') FROM DUAL", "[XII ]"},
        // Read back.
        {read("05/02/2024 50589", "DD/MM/YYYY SSSSS"), "[2024-02-05 14:03:09]"},
        {read("2,024-II-05", "Y,YYY-RM-DD"), "[2024-02-05 00:00:00]"},
        {read(" 2024/xii/31 A.D.", "SYYYY/RM/DD AD"), "[2024-12-31 00:00:00]"},
        {read("2024-viii-01", "YYYY-RM-DD"), "[2024-08-01 00:00:00]"},
        {read("05/02/2024 02:03 P.M.", "DD/MM/YYYY HH:MI A.M."), "[2024-02-05 14:03:00]"},
        {read("2024 86400", "YYYY SSSSS"),
         "error: ORA-01853: seconds in day must be between 0 and 86399"},
        {read("2024 L", "YYYY RM"), "error: ORA-01843: not a valid month"},
        {read("2024 CE", "YYYY AD"), "error: ORA-01856: BC/B.C. or AD/A.D. required"},
        {read("-2024", "SYYYY"), "error: dates before the Christian era (BC) are not supported"},
        // Output only, even where the text ends before them.
        {read("2024", "YYYY WW"),
         "error: ORA-01820: format code cannot appear in date input format"},
        {read("2024 1", "YYYY W"),
         "error: ORA-01820: format code cannot appear in date input format"},
        {read("2024 06", "YYYY IW"),
         "error: ORA-01820: format code cannot appear in date input format"},
        {read("1", "Q"), "error: ORA-01820: format code cannot appear in date input format"},
        {read("21", "CC"), "error: ORA-01820: format code cannot appear in date input format"},
        {read("2024", "IYYY"), "error: ORA-01820: format code cannot appear in date input format"},
    };
    for (const auto& [sql, expected] : cases) {
        EXPECT_EQ(connection.Eval(Translate(sql).statements.back()), expected) << sql;
    }
}

// Names of days and months follow NLS_DATE_LANGUAGE, the first day of the week NLS_TERRITORY
// ("Datetime Format Elements", "NEXT_DAY"); 10/02/2024 is a Saturday.
TEST(EverydayFunctions, DateNamesFollowTheSessionLanguage) {
    OracleConnection connection;
    NlsSettings brazil;
    brazil.dateLocale = {DateLanguage::BrazilianPortuguese, Territory::Brazil};
    SetNls(connection.db(), brazil);
    ExpectOracleResults(
        connection,
        {
            {"SELECT TO_CHAR(TO_DATE('10/02/2024','DD/MM/YYYY'), 'DY Dy MON Mon') FROM DUAL",
             "[SÁB Sáb FEV Fev]"},
            {"SELECT TO_CHAR(TO_DATE('10/03/2024','DD/MM/YYYY'), 'FMDAY, DD \"de\" month') "
             "FROM DUAL",
             "[DOMINGO, 10 de março]"},
            {"SELECT TO_CHAR(TO_DATE('12/03/2024','DD/MM/YYYY'), 'FMday') FROM DUAL",
             "[terça-feira]"},
            {"SELECT TO_CHAR(TO_DATE('12/03/2024','DD/MM/YYYY'), 'MONTH|') FROM DUAL",
             "error: ORA-01821: date format not recognized (at '|')"},
            {"SELECT TO_CHAR(TO_DATE('12/03/2024','DD/MM/YYYY'), 'MONTH\"|\"') FROM DUAL",
             "[MARÇO    |]"},
            {"SELECT TO_CHAR(TO_DATE('10/02/2024','DD/MM/YYYY'), 'D') FROM DUAL", "[7]"},
            {"SELECT TO_CHAR(NEXT_DAY(TO_DATE('10/02/2024','DD/MM/YYYY'), 'segunda'), "
             "'DD/MM/YYYY') FROM DUAL",
             "[12/02/2024]"},
            {"SELECT TO_CHAR(NEXT_DAY(TO_DATE('10/02/2024','DD/MM/YYYY'), 'sáb'), 'DD/MM/YYYY') "
             "FROM DUAL",
             "[17/02/2024]"},
            {"SELECT NEXT_DAY(TO_DATE('10/02/2024','DD/MM/YYYY'), 'MONDAY') FROM DUAL",
             "error: ORA-01846: not a valid day of the week"},
            {"SELECT TO_CHAR(TO_DATE('05-FEV-2024','DD-MON-YYYY'), 'DD/MM/YYYY') FROM DUAL",
             "[05/02/2024]"},
            {"SELECT TO_CHAR(TO_DATE('5 março 2024','DD MONTH YYYY'), 'DD/MM/YYYY') FROM DUAL",
             "[05/03/2024]"},
            {"SELECT TO_CHAR(TRUNC(TO_DATE('14/02/2024','DD/MM/YYYY'), 'D'), 'DD/MM/YYYY') "
             "FROM DUAL",
             "[11/02/2024]"},
        });
}

// "Format Model Modifiers" (FX): the table of text matched against a model with and without FX.
TEST(EverydayFunctions, ToDateExactModifier) {
    OracleConnection connection;
    ExpectOracleResults(
        connection,
        {
            {"SELECT TO_CHAR(TO_DATE('15/ JAN /1998','DD-MON-YYYY'), 'YYYY-MM-DD') FROM DUAL",
             "[1998-01-15]"},
            {"SELECT TO_DATE('15/JAN/1998','FXDD-MON-YYYY') FROM DUAL",
             "error: ORA-01861: literal does not match format string"},
            {"SELECT TO_CHAR(TO_DATE('15-JAN-1998','FXDD-MON-YYYY'), 'YYYY-MM-DD') FROM DUAL",
             "[1998-01-15]"},
            {"SELECT TO_DATE('1-JAN-1998','FXDD-MON-YYYY') FROM DUAL",
             "error: ORA-01862: the numeric value does not match the length of the format item"},
            {"SELECT TO_CHAR(TO_DATE('01-JAN-1998','FXDD-MON-YYYY'), 'YYYY-MM-DD') FROM DUAL",
             "[1998-01-01]"},
            {"SELECT TO_CHAR(TO_DATE('1-JAN-1998','FXFMDD-MON-YYYY'), 'YYYY-MM-DD') FROM DUAL",
             "[1998-01-01]"},
            {"SELECT TO_DATE('15-JAN-98','FXDD-MON-YYYY') FROM DUAL",
             "error: ORA-01862: the numeric value does not match the length of the format item"},
            {"SELECT TO_DATE('15-JAN','FXDD-MON-YYYY') FROM DUAL",
             "error: ORA-01840: input value not long enough for date format"},
            // DDD and J are read; a day of the week is read and does not move the date.
            {"SELECT TO_CHAR(TO_DATE('2024 060','YYYY DDD'), 'YYYY-MM-DD') FROM DUAL",
             "[2024-02-29]"},
            {"SELECT TO_CHAR(TO_DATE('2460346','J'), 'YYYY-MM-DD') FROM DUAL", "[2024-02-05]"},
            {"SELECT TO_CHAR(TO_DATE('Monday 05/02/2024','DAY DD/MM/YYYY'), 'YYYY-MM-DD') "
             "FROM DUAL",
             "[2024-02-05]"},
            {"SELECT TO_DATE('06','WW') FROM DUAL",
             "error: ORA-01820: format code cannot appear in date input format"},
        });
}

// "POWER", "SQRT", "EXP", "LN", "LOG", "REMAINDER", "MOD": the printed examples, shown at the
// digits the reference prints them with.
TEST(EverydayFunctions, Numbers) {
    OracleConnection connection;
    ExpectOracleResults(
        connection,
        {
            {"SELECT POWER(3,2) FROM DUAL", "int 9"},
            {"SELECT TO_CHAR(POWER(1.1, 2)) FROM DUAL", "[1.21]"},
            {"SELECT TO_CHAR(POWER(1.5, 3)) FROM DUAL", "[3.375]"},
            {"SELECT TO_CHAR(POWER(2, -2)) FROM DUAL", "[.25]"},
            {"SELECT POWER(-2, 3) FROM DUAL", "int -8"},
            {"SELECT POWER(0, 0) FROM DUAL", "int 1"},
            {"SELECT TO_CHAR(POWER(2, 40)) FROM DUAL", "[1099511627776]"},
            {"SELECT TO_CHAR(POWER(1.0001, 3)) FROM DUAL", "[1.000300030001]"},
            {"SELECT ROUND(POWER(2, 0.5), 8) FROM DUAL", "real 1.41421356"},
            {"SELECT POWER(-8, 1/3) FROM DUAL", "error: ORA-01428: argument '-8' is out of range"},
            {"SELECT POWER(10, 126) FROM DUAL", "error: ORA-01426: numeric overflow"},
            {"SELECT ROUND(SQRT(26), 8) FROM DUAL", "real 5.09901951"},
            {"SELECT SQRT(16) FROM DUAL", "int 4"},
            {"SELECT SQRT(-1) FROM DUAL", "error: ORA-01428: argument '-1' is out of range"},
            {"SELECT ROUND(EXP(4), 5) FROM DUAL", "real 54.59815"},
            {"SELECT EXP(0) FROM DUAL", "int 1"},
            {"SELECT ROUND(LN(95), 8) FROM DUAL", "real 4.55387689"},
            {"SELECT LN(0) FROM DUAL", "error: ORA-01428: argument '0' is out of range"},
            {"SELECT LOG(10,100) FROM DUAL", "int 2"},
            {"SELECT LOG(2, 8), LOG(3, 243) FROM DUAL", "int 3"},
            {"SELECT LOG(3, 243) FROM DUAL", "int 5"},
            {"SELECT LOG(10, 0.001) FROM DUAL", "int -3"},
            {"SELECT ROUND(LOG(2, 10), 8) FROM DUAL", "real 3.32192809"},
            {"SELECT LOG(1, 5) FROM DUAL", "error: ORA-01428: argument '1' is out of range"},
            // REMAINDER uses the nearest integer quotient (the even one halfway), MOD the
            // truncated one.
            {"SELECT REMAINDER(11, 4), MOD(11, 4) FROM DUAL", "int -1"},
            {"SELECT MOD(11, 4) FROM DUAL", "int 3"},
            {"SELECT REMAINDER(10, 4) FROM DUAL", "int 2"},
            {"SELECT REMAINDER(14, 4) FROM DUAL", "int -2"},
            {"SELECT REMAINDER(-11, 4) FROM DUAL", "int 1"},
            {"SELECT TO_CHAR(REMAINDER(5.5, 2)) FROM DUAL", "[-.5]"},
            {"SELECT TO_CHAR(REMAINDER(0.3, 0.1 + 0.1)) FROM DUAL", "[-.1]"},
            {"SELECT REMAINDER(1, 0) FROM DUAL", "error: ORA-01476: divisor is equal to zero"},
            {"SELECT POWER(NULL, 2), SQRT(NULL) FROM DUAL", "NULL"},
        });
}

// "GREATEST", "LEAST": the first argument decides how all compare; a NULL gives NULL.
TEST(EverydayFunctions, GreatestAndLeast) {
    OracleConnection connection;
    ExpectOracleResults(
        connection, {
                        {"SELECT GREATEST('HARRY', 'HARRIOT', 'HAROLD') FROM DUAL", "[HARRY]"},
                        {"SELECT LEAST('HARRY','HARRIOT','HAROLD') FROM DUAL", "[HAROLD]"},
                        {"SELECT GREATEST(1, '3.925', '2.4') FROM DUAL", "real 3.925"},
                        {"SELECT TO_CHAR(LEAST(1, '2.1', '.000832')) FROM DUAL", "[.000832]"},
                        // Text first: the numbers compare as text, '9' after '10'.
                        {"SELECT GREATEST('10', 9) FROM DUAL", "[9]"},
                        {"SELECT GREATEST(10, '9') FROM DUAL", "int 10"},
                        {"SELECT GREATEST(1, 'x') FROM DUAL", "error: ORA-01722: invalid number"},
                        {"SELECT GREATEST(1, NULL, 3) FROM DUAL", "NULL"},
                        {"SELECT LEAST('a', '') FROM DUAL", "NULL"},
                        // Exact decimals: 0.1 + 0.2 is 0.3, not above it.
                        {"SELECT GREATEST(0.1 + 0.2, 0.3) - 0.3 FROM DUAL", "real 0"},
                        {"SELECT GREATEST(2, 10) FROM DUAL", "int 10"},
                        {"SELECT TO_CHAR(GREATEST(TO_DATE('01/02/2024','DD/MM/YYYY'), "
                         "TO_DATE('15/01/2024','DD/MM/YYYY')), 'DD/MM/YYYY') FROM DUAL",
                         "[01/02/2024]"},
                        {"SELECT TO_CHAR(LEAST(TO_DATE('01/02/2024','DD/MM/YYYY'), '15-JAN-24'), "
                         "'DD/MM/YYYY') FROM DUAL",
                         "[15/01/2024]"},
                    });
}

// "NVL2", "NULLIF", "COALESCE", "INITCAP", "CONCAT", "ASCII", "TRIM", "CAST".
TEST(EverydayFunctions, TextsAndNulls) {
    OracleConnection connection;
    ExpectOracleResults(
        connection,
        {
            {"SELECT NVL2(NULL, 'a', 'b') FROM DUAL", "[b]"},
            {"SELECT NVL2(1, 'a', 'b') FROM DUAL", "[a]"},
            {"SELECT NVL2('', 1, 2) FROM DUAL", "int 2"},
            // The third argument takes the type of the second.
            {"SELECT NVL2(NULL, 1, '2') FROM DUAL", "int 2"},
            {"SELECT NVL2(NULL, 'a', 2) FROM DUAL", "[2]"},
            {"SELECT NULLIF(1, 1) FROM DUAL", "NULL"},
            {"SELECT NULLIF(1, 2) FROM DUAL", "int 1"},
            {"SELECT NULLIF('a', 'a') FROM DUAL", "NULL"},
            {"SELECT NULLIF(0.1 + 0.2, 0.3) FROM DUAL", "NULL"},
            {"SELECT NULLIF('a', NULL) FROM DUAL", "[a]"},
            {"SELECT COALESCE(NULL, '', 'x', 'y') FROM DUAL", "[x]"},
            {"SELECT COALESCE(NULL, NULL) FROM DUAL", "NULL"},
            {"SELECT INITCAP('the soap') FROM DUAL", "[The Soap]"},
            {"SELECT INITCAP('joão DA silva-SAURO o''neil x1y') FROM DUAL",
             "[João Da Silva-Sauro O'Neil X1y]"},
            {"SELECT CONCAT(CONCAT('a', NULL), 'c') FROM DUAL", "[ac]"},
            {"SELECT CONCAT('a') FROM DUAL",
             "refused: ORA-00909: invalid number of arguments at line 1, column 8"},
            {"SELECT CONCAT(NULL, NULL) FROM DUAL", "NULL"},
            {"SELECT ASCII('A'), ASCII('Abc') FROM DUAL", "int 65"},
            {"SELECT ASCII('é') FROM DUAL", "int 50089"},
            {"SELECT ASCII('') FROM DUAL", "NULL"},
            // "TRIM": the printed example trims leading zeros.
            {"SELECT TRIM(LEADING 0 FROM '0009872348900') FROM DUAL", "[9872348900]"},
            {"SELECT TRIM(TRAILING 'x' FROM 'xxaxx') FROM DUAL", "[xxa]"},
            {"SELECT TRIM(BOTH 'x' FROM 'xxaxx') FROM DUAL", "[a]"},
            {"SELECT TRIM('x' FROM 'xxaxx') FROM DUAL", "[a]"},
            {"SELECT TRIM(LEADING FROM '  a  ') FROM DUAL", "[a  ]"},
            {"SELECT TRIM(BOTH 'x' FROM 'xxx') FROM DUAL", "NULL"},
            {"SELECT TRIM('xy' FROM 'xya') FROM DUAL",
             "error: ORA-30001: trim set should have only one character"},
            {"SELECT TRIM(LEADING 'x' 'y') FROM DUAL",
             "refused: expected FROM, found string literal at line 1, column 25"},
            // "CAST": CHAR pads with blanks, lengths and precisions are checked, NUMBER(p, s)
            // rounds to s places.
            {"SELECT CAST('ab' AS CHAR(5)) FROM DUAL", "[ab   ]"},
            {"SELECT CAST('ab' AS VARCHAR2(5 CHAR)) FROM DUAL", "[ab]"},
            {"SELECT CAST('abcdef' AS VARCHAR2(3)) FROM DUAL",
             "error: ORA-25137: Data value out of range"},
            {"SELECT CAST('12.345' AS NUMBER(5,2)) FROM DUAL", "real 12.35"},
            {"SELECT CAST(123.4 AS NUMBER(3)) FROM DUAL", "int 123"},
            {"SELECT CAST(1234.5 AS NUMBER(3)) FROM DUAL",
             "error: ORA-01438: value larger than specified precision allowed for this column"},
            {"SELECT CAST(1250 AS NUMBER(2,-2)) FROM DUAL", "int 1300"},
            {"SELECT CAST(7.5 AS INTEGER) FROM DUAL", "int 8"},
            {"SELECT TO_CHAR(CAST('05-FEB-24' AS DATE), 'YYYY-MM-DD') FROM DUAL", "[2024-02-05]"},
            {"SELECT CAST(TO_DATE('05/02/2024','DD/MM/YYYY') AS VARCHAR2(20)) FROM DUAL",
             "[05-FEB-24]"},
            {"SELECT CAST(5 AS DATE) FROM DUAL",
             "error: ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
            {"SELECT CAST(5 AS BINARY_DOUBLE) FROM DUAL",
             "error: CAST to BINARY_DOUBLE is not supported"},
            {"SELECT CAST(NULL AS NUMBER) FROM DUAL", "NULL"},
        });
}

// "REGEXP_LIKE", "REGEXP_SUBSTR", "REGEXP_INSTR", "REGEXP_REPLACE", "REGEXP_COUNT" and the
// "Oracle Regular Expression Support" appendix: the printed examples, match parameters, and
// positions in characters.
TEST(EverydayFunctions, RegularExpressions) {
    OracleConnection connection;
    ExpectOracleResults(
        connection,
        {
            {"SELECT 1 FROM DUAL WHERE REGEXP_LIKE('Steven', '^Ste(v|ph)en$')", "int 1"},
            {"SELECT COUNT(*) FROM DUAL WHERE REGEXP_LIKE('STEVEN', '^ste')", "int 0"},
            {"SELECT COUNT(*) FROM DUAL WHERE REGEXP_LIKE('STEVEN', '^ste', 'i')", "int 1"},
            {"SELECT COUNT(*) FROM DUAL WHERE REGEXP_LIKE('STEVEN', '^ste', 'ic')", "int 0"},
            {"SELECT REGEXP_SUBSTR('500 Oracle Parkway, Redwood Shores, CA', ',[^,]+,') "
             "FROM DUAL",
             "[, Redwood Shores,]"},
            {"SELECT REGEXP_SUBSTR('http://www.example.com/products', "
             "'http://([[:alnum:]]+\\.?){3,4}/?') FROM DUAL",
             "[http://www.example.com/]"},
            {"SELECT REGEXP_SUBSTR('1234567890', '(123)(4(56)(78))', 1, 1, 'i', 4) FROM DUAL",
             "[78]"},
            {"SELECT REGEXP_SUBSTR('1234567890', '(123)(4(56)(78))', 1, 2) FROM DUAL", "NULL"},
            {"SELECT REGEXP_INSTR('500 Oracle Parkway, Redwood Shores, CA', '[^ ]+', 1, 6) "
             "FROM DUAL",
             "int 37"},
            {"SELECT REGEXP_INSTR('500 Oracle Parkway, Redwood Shores, CA', "
             "'[s|r|p][[:alpha:]]{6}', 3, 2, 1, 'i') FROM DUAL",
             "int 28"},
            {"SELECT REGEXP_INSTR('1234567890', '(123)(4(56)(78))', 1, 1, 0, 'i', 4) FROM DUAL",
             "int 7"},
            {"SELECT REGEXP_REPLACE('500   Oracle     Parkway,    Redwood  Shores, CA', "
             "'( ){2,}', ' ') FROM DUAL",
             "[500 Oracle Parkway, Redwood Shores, CA]"},
            {"SELECT REGEXP_REPLACE('515.123.4567', "
             "'([[:digit:]]{3})\\.([[:digit:]]{3})\\.([[:digit:]]{4})', '(\\1) \\2-\\3') "
             "FROM DUAL",
             "[(515) 123-4567]"},
            {"SELECT REGEXP_COUNT('123123123123123', '(12)3', 1, 'i') FROM DUAL", "int 5"},
            {"SELECT REGEXP_COUNT('123123123123', '123', 3, 'i') FROM DUAL", "int 3"},
            // Occurrence, removal, every match by default, empty matches.
            {"SELECT REGEXP_REPLACE('aaa', 'a', 'b', 1, 2) FROM DUAL", "[aba]"},
            {"SELECT REGEXP_REPLACE('a1b22', '\\d') FROM DUAL", "[ab]"},
            {"SELECT REGEXP_REPLACE('abc', 'x*', '-') FROM DUAL", "[-a-b-c-]"},
            {"SELECT REGEXP_REPLACE('abc', NULL, 'x') FROM DUAL", "[abc]"},
            {"SELECT REGEXP_REPLACE('aaa', 'a') FROM DUAL", "NULL"},
            // Perl-like additions: classes, non-greedy quantifiers.
            {"SELECT REGEXP_SUBSTR('<a><b>', '<.+?>') FROM DUAL", "[<a>]"},
            {"SELECT REGEXP_SUBSTR('nota 12345/1', '\\d+', 1, 2) FROM DUAL", "[1]"},
            // '.' stops at a line break unless 'n'; '^' and '$' hold per line only with 'm'.
            {"SELECT REGEXP_COUNT('a' || CHR(10) || 'b', 'a.b') FROM DUAL", "int 0"},
            {"SELECT REGEXP_COUNT('a' || CHR(10) || 'b', 'a.b', 1, 'n') FROM DUAL", "int 1"},
            {"SELECT REGEXP_COUNT('a' || CHR(10) || 'b', '^.$') FROM DUAL", "int 0"},
            {"SELECT REGEXP_COUNT('a' || CHR(10) || 'b', '^.$', 1, 'm') FROM DUAL", "int 2"},
            {"SELECT REGEXP_COUNT('a b', 'a b', 1, 'x') FROM DUAL", "int 0"},
            // Positions and results count characters.
            {"SELECT REGEXP_SUBSTR('ação1', '.', 2) FROM DUAL", "[ç]"},
            {"SELECT REGEXP_INSTR('ação1', '\\d') FROM DUAL", "int 5"},
            {"SELECT REGEXP_INSTR('ação1', 'ção', 1, 1, 1) FROM DUAL", "int 5"},
            {"SELECT COUNT(*) FROM DUAL WHERE REGEXP_LIKE('AÇÃO', 'ação', 'i')", "int 1"},
            {"SELECT REGEXP_SUBSTR(NULL, 'a'), REGEXP_INSTR('a', NULL) FROM DUAL", "NULL"},
            // Errors.
            {"SELECT REGEXP_COUNT('a', '(a') FROM DUAL",
             "error: ORA-12725: unmatched parentheses in regular expression"},
            {"SELECT REGEXP_COUNT('a', '[a') FROM DUAL",
             "error: ORA-12726: unmatched bracket in regular expression"},
            {"SELECT REGEXP_COUNT('a', 'a', 1, 'z') FROM DUAL",
             "error: ORA-01760: illegal argument for function"},
            {"SELECT REGEXP_SUBSTR('a', 'a', 0) FROM DUAL",
             "error: ORA-01428: argument '0' is out of range"},
        });
}

// What stays refused is named, with its position in the statement.
TEST(EverydayFunctions, RefusedByNameAndPosition) {
    OracleConnection connection;
    ExpectOracleResults(
        connection,
        {
            {"SELECT SINH(1) FROM DUAL", "refused: unsupported: function SINH at line 1, column 8"},
            {"SELECT CAST(MULTISET(SELECT 1 FROM DUAL) AS t) FROM DUAL",
             "refused: unsupported: CAST MULTISET at line 1, column 13"},
            {"SELECT TO_CHAR(SYSDATE, 'YYYY TS') FROM DUAL",
             "error: date format element 'TS' (position 6) is not supported"},
        });
}

}  // namespace
}  // namespace oracle::testing
