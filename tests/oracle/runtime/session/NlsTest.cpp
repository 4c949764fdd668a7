// The NLS session: Oracle's defaults, settings kept in the connection's TEMP table and shared by
// every party that registered the functions on it, and the checks SetNls makes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "oracle/runtime/functions/Functions.h"
#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

TEST(Nls, FreshConnectionHasOracleDefaults) {
    OracleConnection connection;
    EXPECT_EQ(GetNls(connection.db()), NlsSettings{});
    EXPECT_EQ(NlsSettings{}.dateFormat, "DD-MON-RR");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(0.5)"), "[.5]");
}

TEST(Nls, SettingsLiveInTheConnection) {
    OracleConnection connection;
    SetNls(connection.db(), NlsSettings{',', '.', "DD/MM/RRRR"});
    EXPECT_EQ(GetNls(connection.db()), (NlsSettings{',', '.', "DD/MM/RRRR"}));
    EXPECT_EQ(connection.Eval("SELECT value FROM temp.ora_session"
                              " WHERE name = 'NLS_NUMERIC_CHARACTERS'"),
              "[,.]");
    // Another party registering the functions on the same connection sees the same session.
    RegisterFunctions(connection.db());
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(0.5)"), "[,5]");
    // Another connection has its own.
    OracleConnection other;
    EXPECT_EQ(other.Eval("SELECT ora_to_char(0.5)"), "[.5]");
}

TEST(Nls, FunctionsSeeChangesMadeInSql) {
    OracleConnection connection;
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(1.5)"), "[1.5]");
    connection.UseDecimal(',');
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(1.5)"), "[1,5]");
    connection.Exec(
        "UPDATE temp.ora_session SET value = '.,' WHERE name = 'NLS_NUMERIC_CHARACTERS'");
    EXPECT_EQ(connection.Eval("SELECT ora_to_char(1.5)"), "[1.5]");
}

TEST(Nls, PreparedStatementFollowsAChangeBetweenRuns) {
    OracleConnection connection;
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection.db(), "SELECT ora_to_char(2.5, '9D9')", -1, &statement,
                                 nullptr),
              SQLITE_OK);
    const auto run = [&] {
        sqlite3_reset(statement);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    };
    EXPECT_EQ(run(), " 2.5");
    connection.UseDecimal(',');
    EXPECT_EQ(run(), " 2,5");
    sqlite3_finalize(statement);
}

// The date language and territory are kept by the names Oracle gives them; a client that set
// neither has AMERICAN and AMERICA.
TEST(Nls, DateLanguageAndTerritoryLiveInTheConnection) {
    OracleConnection connection;
    EXPECT_EQ(GetNls(connection.db()).dateLocale,
              (DateLocale{DateLanguage::American, Territory::America}));
    NlsSettings brazil;
    brazil.dateLocale = {DateLanguage::BrazilianPortuguese, Territory::Brazil};
    SetNls(connection.db(), brazil);
    EXPECT_EQ(GetNls(connection.db()), brazil);
    EXPECT_EQ(connection.Eval("SELECT group_concat(value, '|') FROM (SELECT value FROM "
                              "temp.ora_session WHERE name IN ('NLS_DATE_LANGUAGE', "
                              "'NLS_TERRITORY') ORDER BY name)"),
              "[BRAZILIAN PORTUGUESE|BRAZIL]");
    EXPECT_EQ(DateLanguageNamed("brazilian portuguese"), DateLanguage::BrazilianPortuguese);
    EXPECT_EQ(TerritoryNamed("Brazil"), Territory::Brazil);
    EXPECT_EQ(TerritoryNamed("GERMANY"), std::nullopt);
}

TEST(Nls, RefusesSettingsOracleRefuses) {
    OracleConnection connection;
    EXPECT_THROW(SetNls(connection.db(), NlsSettings{',', ',', "DD/MM/YYYY"}),
                 std::invalid_argument);
    EXPECT_THROW(SetNls(connection.db(), NlsSettings{'1', ',', "DD/MM/YYYY"}),
                 std::invalid_argument);
    EXPECT_THROW(SetNls(connection.db(), NlsSettings{'-', ',', "DD/MM/YYYY"}),
                 std::invalid_argument);
    EXPECT_THROW(SetNls(connection.db(), NlsSettings{',', '.', "DD/MM/YYYY TS"}),
                 std::invalid_argument);
    EXPECT_EQ(GetNls(connection.db()), NlsSettings{});
}

TEST(ConnectionSettings, LikeTellsCaseApartAndExtensionsStayOff) {
    OracleConnection connection;
    EXPECT_EQ(connection.Eval("SELECT 'ABC' LIKE 'abc'"), "int 0");
    EXPECT_EQ(connection.Eval("SELECT 'ABC' LIKE 'AB%'"), "int 1");
    EXPECT_EQ(connection.Eval("SELECT load_extension('libm')"), "error: not authorized");
}

}  // namespace
}  // namespace oracle::testing
