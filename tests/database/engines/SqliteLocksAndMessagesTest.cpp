// The SQLite engine's failures as users read them (SQLite's texts worded in Portuguese), and a
// statement that waits for another session's lock telling when it starts and stops waiting,
// whether it gets the lock or gives up.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/DatabaseError.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"
#include "wording/DatabaseMessages.h"

namespace db {
namespace {

// Another session holding the write lock of the test's rollback-journal database.
class OtherSession {
  public:
    explicit OtherSession(const std::string& file) {
        sqlite3_open(file.c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE; INSERT INTO t VALUES (9)", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
    }
    ~OtherSession() {
        if (releaser_.joinable()) {
            releaser_.join();
        }
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    // Lets go of the lock from another thread after `ms` milliseconds.
    void ReleaseAfter(int ms) {
        releaser_ = std::thread([this, ms] {
            sqlite3_sleep(ms);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        });
    }

  private:
    sqlite3* db_ = nullptr;
    std::thread releaser_;
};

class SqliteLockWait : public ::testing::Test {
  protected:
    std::shared_ptr<SqliteEngine> Engine() {
        SqliteOptions options;
        options.busyTimeoutMs = 300;
        options.lockWait = [this](bool waiting) { told_.push_back(waiting); };
        return std::make_shared<SqliteEngine>(options);
    }
    static void Insert() {
        Query q;
        q.SQL().SetText("INSERT INTO t VALUES (2)");
        q.ExecSQL();
    }

    testing_support::TempSqliteFile file_{"CREATE TABLE t (x); INSERT INTO t VALUES (1);"};
    std::vector<bool> told_;
};

TEST_F(SqliteLockWait, AWriterWaitsForTheLockThenFailsInPortuguese) {
    Database database("Data_Base", Engine());
    database.SetParams(ParameterList::FromText("SERVER NAME=" + file_.path()));
    Insert();  // no other session: no wait
    EXPECT_TRUE(told_.empty());

    OtherSession other(file_.path());
    try {
        Insert();
        ADD_FAILURE() << "wrote past another session's lock";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(wording::UserMessage(e),
                  "o banco de dados está bloqueado por outra sessão (erro 5 do SQLite)");
    }
    EXPECT_EQ(told_, (std::vector<bool>{true, false}));
}

TEST_F(SqliteLockWait, AWriterThatGetsTheLockGoesOn) {
    Database database("Data_Base", Engine());
    database.SetParams(ParameterList::FromText("SERVER NAME=" + file_.path()));
    Insert();
    told_.clear();
    OtherSession other(file_.path());
    other.ReleaseAfter(50);
    Insert();
    EXPECT_EQ(told_, (std::vector<bool>{true, false}));
}

// An adopted connection waits under the engine's handler and gets its owner's waiting time back
// when let go.
TEST_F(SqliteLockWait, AnAdoptedConnectionKeepsItsOwnersWaitingTime) {
    sqlite3* host = nullptr;
    sqlite3_open(file_.path().c_str(), &host);
    sqlite3_busy_timeout(host, 250);
    {
        Database database("Data_Base", Engine());
        database.AdoptHandle(host);
        OtherSession other(file_.path());
        EXPECT_THROW(Insert(), DatabaseError);
        EXPECT_EQ(told_, (std::vector<bool>{true, false}));
    }
    sqlite3_stmt* pragma = nullptr;
    sqlite3_prepare_v2(host, "PRAGMA busy_timeout", -1, &pragma, nullptr);
    ASSERT_EQ(sqlite3_step(pragma), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(pragma, 0), 250);
    sqlite3_finalize(pragma);
    sqlite3_close(host);
}

}  // namespace
}  // namespace db
