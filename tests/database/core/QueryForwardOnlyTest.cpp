// Query with UniDirectional set: the same values as the raw SQLite C API reads, one row kept at
// a time, every move back (and what needs the rows behind) refused with one clear message.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/DatabaseError.h"
#include "database/core/ParseNumber.h"
#include "database/core/Query.h"
#include "database/engines/sqlite/SqliteEngine.h"

namespace db {
namespace {

// Checks the forward-only mode of Query against a table of 3000 rows whose values follow from the
// row number, apart from one column of random text. Because of that column, the full comparison
// reads its expected rows from the file through the C API instead of computing them. The other
// tests step to a known row, try a move and read the id or number to see where the query stands.
// The mode has to be set before Open, which OpenForward takes care of.
const char* kSchema = R"(
CREATE TABLE caixa (id INTEGER PRIMARY KEY, numero VARCHAR2(20), peso NUMBER(12,3),
                    data_producao DATE, observacao VARCHAR2(4000));
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
INSERT INTO caixa SELECT i, printf('CX%06d', i), i * 1.25, 45000 + i,
                         CASE WHEN i % 4 = 0 THEN NULL ELSE substr(hex(randomblob(400)), 1, i % 800) END
                    FROM n;
)";
// Ordered by id, so record number n holds id n, and the zero-based row index is n - 1.
const char* kSelect = "SELECT id, numero, peso, data_producao, observacao FROM caixa ORDER BY id";
const char* kRefused = "Operation not allowed on a unidirectional dataset";

class QueryForwardOnlyTest : public ::testing::Test {
  protected:
    QueryForwardOnlyTest() : db_("Data_Base", std::make_shared<SqliteEngine>()) {
        ParameterList params;
        params.Add("SERVER NAME", file_.path());
        db_.SetParams(params);
    }

    void OpenForward(Query& q, const std::string& sql) {
        q.UniDirectional = true;
        q.SQL().SetText(sql);
        q.Open();
    }

    // The rows as the SQLite C API reads them, every value as its text ("" for NULL).
    std::vector<std::vector<std::string>> RawRows() {
        sqlite3* raw = nullptr;
        sqlite3_open(file_.path().c_str(), &raw);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw, kSelect, -1, &stmt, nullptr);
        std::vector<std::vector<std::string>> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // SQLite gives a null pointer for NULL, and its text lasts only until the next
                // step, so each value is copied into the row.
                const auto* text = sqlite3_column_text(stmt, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        sqlite3_close(raw);
        return rows;
    }

    // Random text is cut to i % 800 characters, within the 800 that hex makes of 400 bytes. A
    // length of 0 would need a multiple of 800, which is also a multiple of 4 and therefore NULL,
    // so no row holds an empty text.
    testing_support::TempSqliteFile file_{kSchema};
    Database db_;
};

TEST_F(QueryForwardOnlyTest, BothModesReadWhatTheRawApiReads) {
    const auto expected = RawRows();
    ASSERT_EQ(expected.size(), 3000u);
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward-only" : "row cache");
        Query q;
        q.UniDirectional = forward;
        q.SQL().SetText(kSelect);
        q.Open();
        std::size_t r = 0;
        // First is allowed in forward-only mode here because the query has not yet left its first
        // row.
        for (q.First(); !q.Eof(); q.Next(), ++r) {
            ASSERT_LT(r, expected.size());
            EXPECT_EQ(q.RecNo(), static_cast<int>(r) + 1);
            EXPECT_EQ(q.Fields(0).AsString(), expected[r][0]);
            EXPECT_EQ(q.Fields(1).AsString(), expected[r][1]);
            // Compared as numbers, because one value can have several text forms, such as 5 and
            // 5.0 for 4 * 1.25.
            EXPECT_DOUBLE_EQ(q.Fields(2).AsFloat(), *db::ParseNumber<double>(expected[r][2]));
            EXPECT_DOUBLE_EQ(q.Fields(3).AsDateTime(), *db::ParseNumber<double>(expected[r][3]));
            EXPECT_EQ(q.Fields(4).AsString(), expected[r][4]);
            // NULL and empty text both read as "", so only IsNull tells them apart. At r = 3 the
            // id is 4, the first NULL.
            EXPECT_EQ(q.Fields(4).IsNull(), (r + 1) % 4 == 0);
        }
        EXPECT_EQ(r, expected.size());
        // At the end the last row is still the current one.
        EXPECT_EQ(q.Fields(1).AsString(), expected.back()[1]);
        EXPECT_EQ(q.FetchedCount(), 3000);
    }
}

TEST_F(QueryForwardOnlyTest, MovesBackAndReadsOfPassedRowsAreRefused) {
    // Each action needs a row already passed, rows to be kept, or an edit. ValueAt counts rows
    // from 0, so row 0 is record 1.
    const std::pair<const char*, std::function<void(Query&)>> actions[] = {
        {"First", [](Query& q) { q.First(); }},
        {"Prior", [](Query& q) { q.Prior(); }},
        {"MoveBy back", [](Query& q) { q.MoveBy(-1); }},
        {"SetRecNo back", [](Query& q) { q.SetRecNo(1); }},
        {"RecordCount", [](Query& q) { q.RecordCount(); }},
        {"FetchMore", [](Query& q) { q.FetchMore(10); }},
        {"ValueAt a passed row", [](Query& q) { q.ValueAt(0, 1); }},
        {"Edit", [](Query& q) { q.Edit(); }},
    };
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        // A new query for each action, moved to record 2 so that record 1 is already gone.
        Query q;
        OpenForward(q, kSelect);
        q.Next();
        try {
            action(q);
            // Records a failure without throwing, so the handler below does not catch it and the
            // position checks still run.
            ADD_FAILURE() << "not refused";
        } catch (const ComponentError& e) {
            EXPECT_STREQ(e.what(), kRefused);
        }
        // Refused, the query stays where it was and reads on.
        EXPECT_EQ(q.RecNo(), 2);
        EXPECT_EQ(q.Fields(1).AsString(), "CX000002");
        q.Next();
        EXPECT_EQ(q.Fields(1).AsString(), "CX000003");
    }
}

TEST_F(QueryForwardOnlyTest, ForwardMovesWork) {
    Query q;
    OpenForward(q, kSelect);
    q.First();  // still on the first row: nothing to go back to
    EXPECT_TRUE(q.Bof());
    // From record 1, nine rows on is record 10; the result is the number of rows moved.
    EXPECT_EQ(q.MoveBy(9), 9);
    EXPECT_EQ(q.Fields(0).AsInteger(), 10);
    q.SetRecNo(10);  // the current row itself
    q.SetRecNo(2500);
    EXPECT_EQ(q.Fields(0).AsInteger(), 2500);
    // Row index 2499 is the current record 2500, whose weight is 2500 * 1.25 = 3125.
    EXPECT_DOUBLE_EQ(q.CellAt(2499, 2).ToDouble(), 3125.0);
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 3000);
    EXPECT_EQ(q.Fields(1).AsString(), "CX003000");

    Query one;
    OpenForward(one, "SELECT numero FROM caixa WHERE id = 7");
    // Next finds no second row, so the only row stays in place and First has nothing to fetch
    // again.
    one.Next();
    EXPECT_TRUE(one.Eof());
    one.First();  // one row: the first is the one kept
    EXPECT_EQ(one.Fields(0).AsString(), "CX000007");

    Query none;
    OpenForward(none, "SELECT numero FROM caixa WHERE id < 0");
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(none.Eof());
    // With no row at all, a field reads as Null instead of throwing.
    EXPECT_TRUE(none.Fields(0).IsNull());
}

TEST_F(QueryForwardOnlyTest, ARecordNumberPastTheEndLeavesTheLastRowCurrent) {
    Query q;
    OpenForward(q, kSelect);
    q.Next();
    try {
        // The number of rows is unknown until the end is reached, so the query reads all 3000
        // before it can refuse 5000.
        q.SetRecNo(5000);
        ADD_FAILURE() << "not refused";
    } catch (const ComponentError& e) {
        EXPECT_STREQ(e.what(), "Record number out of range: 5000");
    }
    // The rows passed on the way are gone; the last one is the row kept and current.
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 3000);
    EXPECT_EQ(q.Fields(1).AsString(), "CX003000");
    EXPECT_EQ(q.ValueAt(2999, 1), Variant("CX003000"));
}

TEST_F(QueryForwardOnlyTest, TheModeIsTakenAtOpen) {
    Query q;
    q.SQL().SetText(kSelect);
    q.Open();
    // The open query keeps its row cache, so First and RecordCount still work. The new setting
    // takes effect at the second Open, where First after Next is refused.
    q.UniDirectional = true;  // too late for this opening
    q.Next();
    q.First();
    EXPECT_EQ(q.RecordCount(), 3000);
    q.Close();
    q.Open();
    q.Next();
    EXPECT_THROW(q.First(), ComponentError);
    q.Close();
    q.UniDirectional = false;
    q.Open();
    q.Last();
    q.First();
    EXPECT_EQ(q.Fields(1).AsString(), "CX000001");
}

}  // namespace
}  // namespace db
