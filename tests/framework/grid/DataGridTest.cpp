// The grid over a query: a long list opens and scrolls without reading every row, hidden fields
// stay out, titles come from the display labels, and the grid's row is the query's row.
#include <QHeaderView>
#include <QScrollBar>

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

TEST_F(DataGridTest, LongListOpensAndScrollsLazily) {
    db::Query query;
    query.SQL().SetText("SELECT id, nome, peso FROM produto ORDER BY id");
    DataGrid grid(query);
    grid.resize(400, 300);
    grid.OpenDataSet();
    ShowActive(grid);
    EXPECT_LT(grid.Model().rowCount(), 1000);
    EXPECT_FALSE(query.FetchedAll());

    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QApplication::processEvents();
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QApplication::processEvents();
    const int shown = grid.Model().rowCount();
    EXPECT_GT(shown, DatasetModel::kFetchBatch);
    EXPECT_LT(query.FetchedCount(), 5000);

    // Clicking a row moves the query there; moving the query moves the grid.
    grid.setCurrentIndex(grid.Model().index(shown - 1, 1));
    EXPECT_EQ(query.RecNo(), shown);
    query.Last();
    grid.ShowCurrentRow();
    EXPECT_EQ(grid.Model().rowCount(), 100000);
    EXPECT_EQ(grid.currentIndex().row(), 99999);
    EXPECT_EQ(grid.Model().data(grid.currentIndex(), Qt::DisplayRole).toString(), "Produto 100000");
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
