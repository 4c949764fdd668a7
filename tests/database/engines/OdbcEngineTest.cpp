// The ODBC engine through unixODBC and Debian's SQLite ODBC driver (plain SQLite, no dialect):
// bind variables rewritten by occurrence, typed binds and reads, the driver's diagnostics, a
// host's handle adopted and left connected (checked in the driver manager's own trace), and bad
// connection input failing cleanly without a password in the message.
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "OdbcTestHost.h"
#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/DatabaseError.h"
#include "database/core/DateTime.h"
#include "database/core/Query.h"
#include "database/engines/odbc/OdbcDiagnostics.h"
#include "database/engines/odbc/OdbcEngine.h"
#include "database/engines/odbc/PositionalText.h"
#include "database/engines/sqlite/SqliteEngine.h"
#include "wording/DatabaseMessages.h"

namespace db {
namespace {

TEST(OdbcPositionalText, OracleBindVariablesBecomeMarksInOrderOfOccurrence) {
    const struct {
        const char* sql;
        const char* text;
        std::vector<int> occurrences;
    } cases[] = {
        {"select :A + :B + :a from dual", "select ? + ? + ? from dual", {1, 2, 3}},
        {"select to_char(d, 'HH24:MI:SS') from t where k = :1",
         "select to_char(d, 'HH24:MI:SS') from t where k = ?",
         {1}},
        {"select 1 /* :NOT_ONE */ from dual -- :NOR_THIS\nwhere x = :X",
         "select 1 /* :NOT_ONE */ from dual -- :NOR_THIS\nwhere x = ?",
         {1}},
        {"begin p(:empresa); end;", "begin p(?); end;", {1}},
    };
    for (const auto& c : cases) {
        const auto result = PositionalFromOracle(c.sql);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(result.occurrences, c.occurrences) << c.sql;
    }
}

TEST(OdbcPositionalText, NumberedMarksOfTheTranslationKeepTheirOccurrence) {
    const struct {
        const char* sql;
        const char* text;
        std::vector<int> occurrences;
    } cases[] = {
        {"SELECT ?2 || '?1' || ?1", "SELECT ? || '?1' || ?", {2, 1}},
        {"SELECT \"a?3\" FROM t WHERE x = ?3 AND y = 'it''s ?4'",
         "SELECT \"a?3\" FROM t WHERE x = ? AND y = 'it''s ?4'",
         {3}},
        {"INSERT INTO t VALUES (?, ?)", "INSERT INTO t VALUES (?, ?)", {1, 2}},
    };
    for (const auto& c : cases) {
        const auto result = PositionalFromNumbered(c.sql);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(result.occurrences, c.occurrences) << c.sql;
    }
}

class OdbcEngineTest : public ::testing::Test {
  protected:
    testing_support::TempSqliteFile file_{
        "CREATE TABLE box (id INTEGER, weight REAL, label TEXT, note TEXT);"
        "INSERT INTO box VALUES (1, 8.142, '  3000000006  ', NULL);"
        "INSERT INTO box VALUES (2, 16.228, 'HH24:MI:SS', 'x');"};
    std::shared_ptr<OdbcEngine> engine_ =
        std::make_shared<OdbcEngine>(ConnectingTo(ConnectionString(file_.path())));
    Database database_{"Data_Base", engine_};
};

TEST_F(OdbcEngineTest, ReadsTypedColumnsWithNamesBoundByOccurrence) {
    Query q("Data_Base");
    q.SQL().SetText(
        "select id, weight, label, note, :k * 10 as twice_bound from box where id = :k or id = :k");
    q.ParamByName("k").SetAsInteger(1);
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("id").DataType(), FieldType::Integer);
    EXPECT_DOUBLE_EQ(q.FieldByName("WEIGHT").AsFloat(), 8.142);
    EXPECT_EQ(q.FieldByName("label").AsString(), "  3000000006  ");
    EXPECT_TRUE(q.FieldByName("note").IsNull());
    EXPECT_EQ(q.FieldByName("twice_bound").AsInteger(), 10);
    q.Next();
    EXPECT_TRUE(q.Eof());
}

TEST_F(OdbcEngineTest, TypedBindsReachTheDatabase) {
    const std::string longText(10000, 'z');
    Query q("Data_Base");
    q.SQL().SetText("insert into box values (:id, :weight, :label, :note)");
    q.ParamByName("id").SetAsInteger(3);
    q.ParamByName("weight").SetAsFloat(0.5);
    q.ParamByName("label").SetAsString(longText);
    q.ParamByName("note").SetValue(Variant());
    q.ExecSQL();
    q.SQL().SetText(
        "select typeof(id), typeof(weight), weight, length(label), label, note is null from box "
        "where id = 3");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "integer");
    EXPECT_EQ(q.Fields(1).AsString(), "real");
    EXPECT_DOUBLE_EQ(q.Fields(2).AsFloat(), 0.5);
    EXPECT_EQ(q.Fields(3).AsInteger(), 10000);
    EXPECT_EQ(q.Fields(4).AsString(), longText);
    EXPECT_EQ(q.Fields(5).AsInteger(), 1);
}

// Through the driver manager and back, the bytes the embedded engine keeps: binds as UTF-16,
// reads and a statement's own literal as the driver's UTF-8, and a value longer than the bound
// buffer and than a read piece, with a character across the pieces' boundary.
TEST_F(OdbcEngineTest, TextsTravelBothWaysByteForByte) {
    const std::string accents = "Frigorífico Açougue São João € 😀 𝄞";
    const std::string straddling = std::string(2046, 'a') + "😀" + std::string(3000, 'z') + "é";
    Query q("Data_Base");
    q.SQL().SetText("insert into box (id, label, note) values (:id, :label, 'Açougue 😀')");
    for (const auto& [id, text] : {std::pair{10, accents}, {11, straddling}}) {
        q.ParamByName("id").SetAsInteger(id);
        q.ParamByName("label").SetAsString(text);
        q.ExecSQL();
    }
    q.SQL().SetText(
        "select label, hex(label), note, hex(note) from box where id >= 10 order by id");
    q.Open();
    for (const std::string& text : {accents, straddling}) {
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.Fields(0).AsString(), text);
        // What SQLite holds is the UTF-8 of the text, not a converted or replaced form.
        std::string hex;
        for (const unsigned char c : text) {
            static const char digits[] = "0123456789ABCDEF";
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        EXPECT_EQ(q.Fields(1).AsString(), hex);
        EXPECT_EQ(q.Fields(2).AsString(), "Açougue 😀");
        EXPECT_EQ(q.Fields(3).AsString(), "41C3A76F7567756520F09F9880");
        q.Next();
    }
}

// Integers as SQL_C_SLONG where they fit 32 bits, wider ones still exact.
TEST_F(OdbcEngineTest, IntegersOfEveryWidthArriveExact) {
    const std::int64_t values[] = {2147483647,         -2147483648LL,
                                   2147483648LL,       -2147483649LL,
                                   9007199254740993LL, std::numeric_limits<std::int64_t>::max()};
    Query q("Data_Base");
    for (const std::int64_t value : values) {
        q.SQL().SetText("select cast(:v as text), typeof(:v), :v = " + std::to_string(value));
        q.ParamByName("v").SetValue(Variant(value));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), std::to_string(value));
        EXPECT_EQ(q.Fields(1).AsString(), "integer") << value;
        EXPECT_EQ(q.Fields(2).AsInteger(), 1) << value;
        q.Close();
    }
}

// As for Oracle: date-times travel as timestamps both ways and come back as the module's day count.
TEST_F(OdbcEngineTest, DateTimesTravelAsTimestamps) {
    const double moment = EncodeDateTime({2024, 3, 6, 10, 30, 15});
    Query q("Data_Base");
    q.SQL().SetText("create table shipped (at TIMESTAMP)");
    q.ExecSQL();
    q.SQL().SetText("insert into shipped values (:at)");
    q.ParamByName("at").SetAsDateTime(moment);
    q.ExecSQL();
    q.SQL().SetText("select at, typeof(at) from shipped");
    q.Open();
    EXPECT_EQ(q.Fields(0).DataType(), FieldType::DateTime);
    EXPECT_DOUBLE_EQ(q.Fields(0).AsDateTime(), moment);
    EXPECT_EQ(q.Fields(1).AsString(), "text");  // the driver wrote the timestamp's text
}

TEST_F(OdbcEngineTest, TheDriversDiagnosticIsTheErrorWithItsStateApart) {
    Query q("Data_Base");
    q.SQL().SetText("select * from missing_table");
    try {
        q.Open();
        FAIL() << "a missing table opened";
    } catch (const DatabaseError& e) {
        // The state never joins the text, whose line end is where a wording takes the error's
        // own text from.
        EXPECT_STREQ(e.what(), "[SQLite]no such table: missing_table (1)");
        EXPECT_EQ(e.state(), "HY000");
    }
}

TEST(OdbcDiagnostics, ALongRecordIsReadWhole) {
    Database database("Wordy_Base", std::make_shared<OdbcEngine>(ConnectingTo(
                                        std::string("DRIVER=") + VELQA_WORDY_ODBC_DRIVER)));
    database.Open();
    Query q("Wordy_Base");
    q.SQL().SetText("select 1 from dual");
    try {
        q.Open();
        FAIL() << "the refusing driver ran a statement";
    } catch (const DatabaseError& e) {
        const std::string message = e.what();
        const std::string own = message.substr(message.find("ORA-20001: "));
        EXPECT_EQ(own.size(), 2000u) << message;
        EXPECT_EQ(own.substr(own.size() - 4), " fim");
        EXPECT_EQ(e.state(), "42000");
        EXPECT_EQ(e.code(), 20001);
    }
}

TEST_F(OdbcEngineTest, AConnectionStringReachesTheDriverManagerWholeOrNotAtAll) {
    const std::string base = ConnectionString(file_.path()) + ";Filler=";
    ParameterList params;
    params.Add("PASSWORD", "segredo");
    // Past what a length argument can say (32,767), and past the point where it wraps round.
    for (const std::size_t length : {40000, 65546}) {
        OdbcEngine engine(ConnectingTo(base + std::string(length, 'x')));
        EXPECT_NO_THROW(engine.Connect(params)) << length;
    }
    OdbcEngine withNull(ConnectingTo(base + std::string("x\0;Database=/outro.db", 21)));
    try {
        withNull.Connect(params);
        ADD_FAILURE() << "a connection string with a null connected";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(wording::UserMessage(e), "A cadeia de conexão ODBC contém um caractere nulo");
    }
}

TEST_F(OdbcEngineTest, BadConnectionInputFailsWithoutShowingThePassword) {
    const std::string silent = VELQA_SILENT_ODBC_DRIVER;
    const struct {
        std::string connection;
        std::string expected;
    } cases[] = {
        {"DSN=velqa-no-such-source;PWD=segredo-1", "Data source name not found"},
        {"DRIVER=/nonexistent/libnodriver.so;Database=x;PWD=segredo-1", "Can't open lib"},
        {ConnectionString(file_.path() + ".missing") + ";PWD=segredo-1",
         "Não foi possível conectar"},
        // No diagnostic at all: what was tried, without the password.
        {"DRIVER={" + silent + "};Database=/pasta/banco.db;PWD=segredo-1",
         "Não foi possível conectar pela fonte de dados ODBC: o driver recusou a conexão sem "
         "diagnóstico (driver " +
             silent + ", arquivo /pasta/banco.db)"},
    };
    for (const auto& c : cases) {
        OdbcEngine engine(ConnectingTo(c.connection));
        ParameterList params;
        params.Add("PASSWORD", "segredo-2");
        try {
            engine.Connect(params);
            ADD_FAILURE() << c.connection << " connected";
        } catch (const DatabaseError& e) {
            const std::string message = wording::UserMessage(e);
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            EXPECT_EQ(message.find("segredo"), std::string::npos) << message;
            EXPECT_EQ(std::string(e.what()).find("segredo"), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(file_.path() + ".missing"));
}

TEST_F(OdbcEngineTest, AnAdoptedHandleIsNeverDisconnectedOrFreed) {
    const std::string trace = file_.path() + ".trace";
    {
        HostConnection host(file_.path(), trace);
        ASSERT_TRUE(host.connected());
        database_.AdoptHandle(host.dbc());
        EXPECT_EQ(database_.Handle(), host.dbc());
        {
            Query q("Data_Base");
            q.SQL().SetText("delete from box where id = :id");
            q.ParamByName("id").SetAsInteger(2);
            q.ExecSQL();
            q.SQL().SetText("select label from box");
            q.Open();  // left open: closing the component closes it
            EXPECT_EQ(q.Fields(0).AsString(), "  3000000006  ");
            database_.Close();
            EXPECT_FALSE(q.Active());
        }
        EXPECT_EQ(database_.GetState(), Database::State::Detached);
        EXPECT_EQ(host.Count("box"), 1);  // still connected, and sees the module's delete
        const auto calls = TracedCalls(trace);
        ASSERT_FALSE(calls.empty()) << "no trace in " << trace;
        EXPECT_GT(Count(calls, "SQLExecute", ""), 0);
        EXPECT_EQ(Count(calls, "SQLDisconnect", ""), 0);
        EXPECT_EQ(Count(calls, "SQLFreeHandle", "Handle Type = 2"), 0);
        EXPECT_EQ(Count(calls, "SQLFreeHandle", "Handle Type = 3"),
                  Count(calls, "SQLAllocHandle", "Handle Type = 3"));
    }
}

TEST_F(OdbcEngineTest, EachEngineRefusesTheOtherEnginesHandle) {
    HostConnection host(file_.path());
    ASSERT_TRUE(host.connected());
    sqlite3* sqlite = nullptr;
    ASSERT_EQ(sqlite3_open(file_.path().c_str(), &sqlite), SQLITE_OK);
    const struct {
        std::shared_ptr<Engine> engine;
        void* handle;
        const char* expected;
    } cases[] = {
        {std::make_shared<SqliteEngine>(), host.dbc(), "é uma conexão ODBC"},
        {engine_, sqlite, "não é uma conexão do driver manager"},
    };
    for (const auto& c : cases) {
        Database database("Other_Base", c.engine);
        try {
            database.AdoptHandle(c.handle);
            ADD_FAILURE() << "adopted " << c.handle;
        } catch (const DatabaseError& e) {
            EXPECT_NE(wording::UserMessage(e).find(c.expected), std::string::npos)
                << wording::UserMessage(e);
        }
    }
    EXPECT_EQ(host.Count("box"), 2);  // the host's session is untouched
    sqlite3_close(sqlite);
}

TEST_F(OdbcEngineTest, WhatIsNoConnectedHandleIsRefused) {
    HostConnection host(file_.path());
    ASSERT_TRUE(host.connected());
    host.Disconnect();
    int notAHandle = 0;
    const struct {
        void* handle;
        const char* expected;
    } cases[] = {
        {host.dbc(), "não está conectada"},
        {&notAHandle, "não é uma conexão"},
        {nullptr, "inválido"},
    };
    for (const auto& c : cases) {
        try {
            database_.AdoptHandle(c.handle);
            ADD_FAILURE() << "adopted " << c.handle;
        } catch (const DatabaseError& e) {
            EXPECT_NE(wording::UserMessage(e).find(c.expected), std::string::npos)
                << wording::UserMessage(e);
        }
        EXPECT_FALSE(database_.Connected());
    }
}

}  // namespace
}  // namespace db
