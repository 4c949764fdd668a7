// Connection states of the database component: connecting by itself with the after-connect
// hook, adopting a host's session and letting go of it without ending it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/DatabaseError.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"

namespace db {
namespace {

// Runs the database component beside a second, plain SQLite handle on the same file, which plays
// the host. The fixture gives db_ its parameters and a hook that counts connections, but opens
// nothing through it: the first query does that. Tests then move a Database through its states and
// use the host's handle to see whether its session still works and what it contains.
class DatabaseConnectionTest : public ::testing::Test {
  protected:
    DatabaseConnectionTest() {
        // The repeated name differs only in case and comes second, so the path on the first line
        // is the one used.
        ParameterList params =
            ParameterList::FromText("SERVER NAME=" + file_.path() + "\r\nserver name=ignored\r\n");
        db_.SetParams(params);
        sqlite3_open(file_.path().c_str(), &host_);
        db_.AfterConnect = [this](Database&) { ++afterConnectRuns_; };
    }
    ~DatabaseConnectionTest() override { sqlite3_close(host_); }

    // What the host sees on its own handle.
    int HostCount(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(host_, sql, -1, &stmt, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        const int n = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return n;
    }

    // Declared before db_ and so destroyed after it: the folder is removed once the database
    // object is gone.
    testing_support::TempSqliteFile file_{"CREATE TABLE t (x); INSERT INTO t VALUES (1);"};
    Database db_{"Data_Base", std::make_shared<SqliteEngine>()};
    sqlite3* host_ = nullptr;
    int afterConnectRuns_ = 0;
};

TEST_F(DatabaseConnectionTest, ConnectsByItselfWhenAQueryOpens) {
    EXPECT_EQ(db_.GetState(), Database::State::NotConnected);
    Query q;
    q.SQL().SetText("SELECT x FROM t");
    q.Open();
    EXPECT_EQ(db_.GetState(), Database::State::ConnectedByItself);
    EXPECT_EQ(afterConnectRuns_, 1);
    // Parameters are refused while a connection is open.
    EXPECT_THROW(db_.SetParams({}), ComponentError);

    db_.Close();
    EXPECT_FALSE(q.Active());  // closing the database closes its queries
    EXPECT_EQ(db_.GetState(), Database::State::NotConnected);
}

TEST_F(DatabaseConnectionTest, AdoptedSessionSurvivesDetachAndDestruction) {
    Query q;
    q.SQL().SetText("INSERT INTO t VALUES (2)");
    {
        // A second database in the same process, reached by its own name. The inner block ends its
        // life before the host's handle is checked again.
        Database module{"Modulo", std::make_shared<SqliteEngine>()};
        module.AdoptHandle(host_);
        EXPECT_EQ(module.GetState(), Database::State::Adopted);
        EXPECT_EQ(module.Handle(), host_);
        q.SetDatabaseName("modulo");
        q.ExecSQL();
        EXPECT_EQ(HostCount("SELECT COUNT(*) FROM t"),
                  2);  // the module worked on the host's session

        // Left open on purpose, to show that Detach closes the queries of an adopted session just
        // as Close does for an own connection.
        Query open("Modulo");
        open.SQL().SetText("SELECT x FROM t");
        open.Open();
        module.Detach();
        EXPECT_FALSE(open.Active());
        EXPECT_EQ(module.GetState(), Database::State::Detached);
        EXPECT_EQ(module.Handle(), nullptr);

        // A detached database can adopt again, and Close on an adopted session leads to Detached,
        // not to NotConnected.
        module.AdoptHandle(host_);
        module.Close();
        EXPECT_EQ(module.GetState(), Database::State::Detached);
        module.AdoptHandle(host_);
    }  // destroyed while adopting
    // Reading and then writing on the host's handle shows that neither Detach, Close nor the
    // destructor ended its session.
    EXPECT_EQ(HostCount("SELECT COUNT(*) FROM t"), 2);
    EXPECT_EQ(sqlite3_exec(host_, "INSERT INTO t VALUES (3)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(afterConnectRuns_, 0);  // adopting is no connection of its own
}

TEST_F(DatabaseConnectionTest, AfterConnectErrorReachesTheQueryAndKeepsTheConnection) {
    // Replaces the counting hook with one that throws whenever it runs. The second Open below
    // therefore succeeds only if the hook is not run again.
    db_.AfterConnect = [](Database&) { throw DatabaseError("role refused"); };
    Query q;
    q.SQL().SetText("SELECT x FROM t");
    EXPECT_THROW(q.Open(), DatabaseError);
    EXPECT_EQ(db_.GetState(), Database::State::ConnectedByItself);
    q.Open();  // no second connection, no second hook
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

TEST_F(DatabaseConnectionTest, RefusedConnectionsAndHandles) {
    // SQLite creates a missing file but not a missing folder, so this connection fails.
    db_.SetParams(ParameterList::FromText("SERVER NAME=/nonexistent/folder/x.db"));
    Query q;
    q.SQL().SetText("SELECT 1");
    EXPECT_THROW(q.Open(), DatabaseError);
    EXPECT_EQ(db_.GetState(), Database::State::NotConnected);
    EXPECT_THROW(db_.AdoptHandle(nullptr), DatabaseError);
}

// Lines keeps all four entries, the repeated one included, while Value finds the first. A name
// with nothing after "=" and a name without "=" both read as empty text, which differs from an
// absent name, for which there is no value.
TEST(ParameterList, FirstLineOfANameWinsWithoutCase) {
    const auto list = ParameterList::FromText("LANGUAGE=3\r\nlanguage=2\r\nEMPTY=\r\nBARE\r\n");
    EXPECT_EQ(list.Lines().size(), 4u);
    EXPECT_EQ(list.Value("Language"), "3");
    EXPECT_EQ(list.Value("EMPTY"), "");
    EXPECT_EQ(list.Value("bare"), "");
    EXPECT_FALSE(list.Value("DEFAULT COMPANY").has_value());
    EXPECT_TRUE(ParameterList::FromText("").Empty());
}

}  // namespace
}  // namespace db
