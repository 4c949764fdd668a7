// Rows read through bound buffers: numbers many rows to a fetch, the last block short, NULLs
// where they are; texts one row to a fetch (SQLite keeps any text in any column), a text longer
// than its buffer read again whole wherever the buffer cuts it; a statement handle bound once
// and reused from the cache reads its rows again.
#include <gtest/gtest.h>

#include <string>

#include "OdbcTestHost.h"
#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/Query.h"

namespace db {
namespace {

// Rows 1..n of (n, n / 2, n unless a multiple of 7), the numbers the driver describes as such.
constexpr const char* kNumbersSql =
    "with recursive r(n) as (select 1 union all select n + 1 from r where n < 600) "
    "select n, n * 0.5, case when n % 7 = 0 then null else n end from r";

TEST(OdbcBlockFetch, NumbersComeManyRowsToAFetchAndTheLastBlockShort) {
    testing_support::TempSqliteFile file;
    const std::string trace = file.path() + ".trace";
    HostConnection host(file.path(), trace);
    ASSERT_TRUE(host.connected());
    Database database("Data_Base", std::make_shared<OdbcEngine>(ConnectingTo("")));
    database.AdoptHandle(host.dbc());
    for (const bool forwardOnly : {true, false}) {
        Query q("Data_Base");
        q.UniDirectional = forwardOnly;
        q.SQL().SetText(kNumbersSql);
        q.Open();
        int n = 0;
        for (; !q.Eof(); q.Next()) {
            ++n;
            ASSERT_EQ(q.Fields(0).AsInteger(), n);
            ASSERT_DOUBLE_EQ(q.Fields(1).AsFloat(), n / 2.0) << n;
            ASSERT_EQ(q.Fields(2).IsNull(), n % 7 == 0) << n;
            if (n % 7 != 0) {
                ASSERT_EQ(q.Fields(2).AsInteger(), n);
            }
        }
        EXPECT_EQ(n, 600);
        q.Close();
    }
    database.ReleaseIdleStatements();
    // Two walks of 600 rows: a few fetches each, not one a row.
    EXPECT_LE(Count(TracedCalls(trace), "SQLFetch", ""), 2 * 4);
}

TEST(OdbcBlockFetch, TextsCutByTheirBufferAreReadAgainWhole) {
    // The first buffer of a text takes 1,024 bytes: values end before, at and after it, with a
    // two-byte letter across the boundary, each followed by a NULL; short and empty texts last.
    struct Row {
        int id;
        bool null;
        std::string text;
    };
    std::vector<Row> rows;
    for (const std::size_t length : {1022u, 1023u, 1024u, 1025u, 3000u}) {
        const int id = static_cast<int>(rows.size()) + 1;
        rows.push_back({id, false, std::string(length, 'a') + "é" + std::to_string(length)});
        rows.push_back({id + 1, true, ""});
    }
    rows.push_back({static_cast<int>(rows.size()) + 1, false, "Açougue 😀"});
    rows.push_back({static_cast<int>(rows.size()) + 1, false, ""});
    testing_support::TempSqliteFile file("CREATE TABLE label (id INTEGER, code VARCHAR(10));");
    Database database("Data_Base",
                      std::make_shared<OdbcEngine>(ConnectingTo(ConnectionString(file.path()))));
    Query insert("Data_Base");
    insert.SQL().SetText("insert into label values (:id, :code)");
    for (const Row& row : rows) {
        insert.ParamByName("id").SetAsInteger(row.id);
        insert.ParamByName("code").SetValue(row.null ? Variant() : Variant(row.text));
        insert.ExecSQL();
    }
    for (int walk = 0; walk < 2; ++walk) {  // the second on the handle the first one left
        Query q("Data_Base");
        q.UniDirectional = walk == 0;
        q.SQL().SetText("select id, code from label order by id");
        q.Open();
        for (const Row& row : rows) {
            ASSERT_FALSE(q.Eof());
            EXPECT_EQ(q.Fields(0).AsInteger(), row.id);
            EXPECT_EQ(q.Fields(1).IsNull(), row.null) << row.id;
            EXPECT_EQ(q.Fields(1).AsString(), row.text) << row.id;
            q.Next();
        }
        EXPECT_TRUE(q.Eof());
    }
}

}  // namespace
}  // namespace db
