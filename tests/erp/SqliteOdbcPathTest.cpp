// The stand-in reached through Debian's SQLite ODBC driver: the extension the driver loads brings
// the Oracle functions and the routines, and leaves extension loading off, so that no statement
// on that connection loads code; the dialect refuses load_extension before it gets there. The
// driver's diagnostics read as the embedded engine's errors.
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <string>
#include <tuple>

#include "SmallDemoDatabase.h"
#include "database/core/Database.h"
#include "database/core/DatabaseError.h"
#include "database/core/Query.h"
#include "erp/EmbeddedEngine.h"
#include "erp/OdbcEngineSetup.h"
#include "erp/SqliteOdbcDialect.h"
#include "wording/DatabaseMessages.h"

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

TEST(SqliteOdbcPath, DiagnosticsReadAsTheEmbeddedEnginesErrors) {
    const std::string file = erp_test::SmallDemoDatabase::Get().path();
    db::Database embedded("Embedded_Base", erp::MakeEmbeddedEngine());
    db::Database odbc("Odbc_Base", std::make_shared<db::OdbcEngine>(
                                       erp::OdbcEngineOptions([file](const db::ParameterList&) {
                                           return erp::SqliteOdbcConnectionString(file);
                                       })));
    embedded.SetParams(db::ParameterList::FromText("SERVER NAME=" + file));
    const auto failure = [](const std::string& database, const std::string& sql) {
        db::Query q(database);
        q.SQL().SetText(sql);
        try {
            q.Open();
        } catch (const db::DatabaseError& e) {
            return std::tuple(wording::UserMessage(e), e.code(), e.state());
        }
        return std::tuple(std::string("opened"), 0, std::string());
    };
    for (const char* sql : {"select * from caixa_que_falta", "select peso_que_falta from dual"}) {
        const auto expected = failure("Embedded_Base", sql);
        EXPECT_NE(std::get<0>(expected), "opened") << sql;
        EXPECT_EQ(failure("Odbc_Base", sql), expected) << sql;
    }
    // The driver's prefix and its own code go; a record without them is worded whole.
    const struct {
        db::OdbcRecord record;
        const char* message;
    } records[] = {
        {{"HY000", 19, "[SQLite]UNIQUE constraint failed: caixa.id (19)"},
         "violação de chave única: caixa.id (erro 19 do SQLite)"},
        {{"HY000", 5, "database is locked"},
         "o banco de dados está bloqueado por outra sessão (erro 5 do SQLite)"},
        {{"HY000", 1, "[SQLite]no such table: t (2)"},
         "tabela inexistente: t (2) (erro 1 do SQLite)"},
    };
    for (const auto& r : records) {
        const db::DatabaseError error = erp::SqliteDriverError(r.record);
        EXPECT_EQ(wording::UserMessage(error), r.message);
        EXPECT_EQ(error.code(), r.record.native);
        EXPECT_EQ(error.state(), "");
    }
}

}  // namespace
