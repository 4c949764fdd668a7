// The grid over a query: a long list opens without reading every row and reads the rest while
// the application is idle, so that its cursor lets other sessions write; hidden fields stay out,
// titles come from the display labels, and the grid's row is the query's row.
#include <sqlite3.h>

#include <QHeaderView>

#include "database/core/Query.h"
#include "framework/grid/DataGrid.h"
#include "support/ScreenFixture.h"

namespace framework {
namespace {

constexpr const char* kRows = R"(
CREATE TABLE produto (id INTEGER PRIMARY KEY, nome TEXT, peso NUMBER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO produto SELECT i, 'Produto ' || i, i * 1.5 FROM n;
)";

class DataGridTest : public testing_support::ScreenFixture {
  protected:
    DataGridTest() : ScreenFixture(kRows) {}
};

// Another session's change to one row, waiting a tenth of a second at most for the database.
int WriteFromAnotherSession(const std::string& file) {
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_busy_timeout(other, 100);
    const int rc =
        sqlite3_exec(other, "UPDATE produto SET peso = 0 WHERE id = 1", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return rc;
}

TEST_F(DataGridTest, LongListOpensWithoutReadingEveryRowThenReadsTheRestWhileIdle) {
    db::Query query;
    query.SQL().SetText("SELECT id, nome, peso FROM produto ORDER BY id");
    DataGrid grid(query);
    grid.resize(400, 300);
    grid.OpenDataSet();
    DatasetModel& model = grid.Model();
    const int firstScreen = model.rowCount();
    EXPECT_LT(firstScreen, 1000);
    EXPECT_FALSE(query.FetchedAll());
    // The view asks for more when it is scrolled to the last row.
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), firstScreen + DatasetModel::kFetchBatch);

    ShowActive(grid);
    ASSERT_TRUE(QTest::qWaitFor([&] { return query.FetchedAll(); }, 30000));
    EXPECT_EQ(model.rowCount(), 100000);

    // Clicking a row moves the query there; moving the query moves the grid.
    grid.setCurrentIndex(model.index(4999, 1));
    EXPECT_EQ(query.RecNo(), 5000);
    query.Last();
    grid.ShowCurrentRow();
    EXPECT_EQ(grid.currentIndex().row(), 99999);
    EXPECT_EQ(model.data(grid.currentIndex(), Qt::DisplayRole).toString(), "Produto 100000");
}

// The grid's cursor holds a read transaction of its connection; on this rollback-journal
// database it keeps every other session's write out. Read to its end while the application is
// idle, it lets go without the user ever scrolling, and the connection sees the change.
TEST_F(DataGridTest, AnOpenGridLetsOtherSessionsWrite) {
    db::Query query;
    query.SQL().SetText("SELECT id, nome, peso FROM produto ORDER BY id");
    DataGrid grid(query);
    grid.OpenDataSet();
    ASSERT_TRUE(query.HoldsReadTransaction());
    EXPECT_EQ(WriteFromAnotherSession(DatabaseFile()), SQLITE_BUSY);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !query.HoldsReadTransaction(); }, 30000));
    EXPECT_EQ(WriteFromAnotherSession(DatabaseFile()), SQLITE_OK);
    db::Query check;
    check.SQL().SetText("SELECT peso FROM produto WHERE id = 1");
    check.Open();
    EXPECT_EQ(check.Fields(0).AsFloat(), 0.0);
    EXPECT_EQ(grid.Model().rowCount(), 100000);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DataGridTest, HiddenFieldsLabelsAndDisplayFormats) {
    db::Query query;
    query.SQL().SetText("SELECT id, nome, peso FROM produto WHERE id = 1001");
    query.AfterOpen = [](db::Query& q) {
        q.FieldByName("ID").Visible = false;
        q.FieldByName("PESO").DisplayLabel = "Peso Líquido";
        q.FieldByName("PESO").DisplayFormat = "###,###,##0.000";
    };
    DataGrid grid(query);
    grid.OpenDataSet();
    DatasetModel& model = grid.Model();
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "nome");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Peso Líquido");
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "1.501,500");

    // A closed query shows nothing rather than stale rows.
    query.Close();
    grid.Refresh();
    EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace framework
