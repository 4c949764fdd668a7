// The stand-in reached through Debian's SQLite ODBC driver: the extension the driver loads brings
// the Oracle functions and the routines, and leaves extension loading off, so that no statement
// on that connection loads code; the dialect refuses load_extension before it gets there.
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <string>

#include "SmallDemoDatabase.h"
#include "database/core/Database.h"
#include "database/core/DatabaseError.h"
#include "database/core/Query.h"
#include "erp/OdbcEngineSetup.h"

namespace {

// One statement of SQLite text straight to the driver; its first column, or the error's text.
std::string Direct(SQLHDBC dbc, const std::string& sql) {
    SQLHSTMT stmt = SQL_NULL_HANDLE;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    std::string result;
    if (SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS) ==
            SQL_ERROR ||
        SQLFetch(stmt) == SQL_ERROR) {
        SQLCHAR state[6];
        SQLINTEGER native = 0;
        SQLCHAR message[512] = {};
        SQLSMALLINT length = 0;
        SQLGetDiagRec(SQL_HANDLE_STMT, stmt, 1, state, &native, message, sizeof message, &length);
        result = "error: " + std::string(reinterpret_cast<const char*>(message));
    } else {
        char value[256] = {};
        SQLLEN indicator = 0;
        SQLGetData(stmt, 1, SQL_C_CHAR, value, sizeof value, &indicator);
        result = indicator == SQL_NULL_DATA ? "NULL" : value;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return result;
}

TEST(SqliteOdbcPath, TheExtensionBringsTheFunctionsAndLeavesLoadingOff) {
    db::Database database(
        "Odbc_Base",
        std::make_shared<db::OdbcEngine>(erp::OdbcEngineOptions([](const db::ParameterList&) {
            return erp::SqliteOdbcConnectionString(erp_test::SmallDemoDatabase::Get().path());
        })));
    database.Open();
    auto* dbc = static_cast<SQLHDBC>(database.Handle());
    EXPECT_EQ(Direct(dbc, "SELECT velqa__so_numero('a1-b2')"), "12");
    EXPECT_EQ(Direct(dbc, "SELECT ora_lpad('7', 3, '0')"), "007");
    const std::string loading = Direct(dbc, "SELECT load_extension('/nonexistent/libx.so')");
    EXPECT_NE(loading.find("not authorized"), std::string::npos) << loading;

    db::Query q("Odbc_Base");
    q.SQL().SetText("select load_extension('/nonexistent/libx.so') from dual");
    try {
        q.Open();
        ADD_FAILURE() << "load_extension ran";
    } catch (const db::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("LOAD_EXTENSION"), std::string::npos) << e.what();
    }
}

}  // namespace
