// The multi-select lookup: the active/inactive flag (found by name, filtered by the tick boxes,
// inactive rows in red), the column limit, ticking and the selection buttons, and the parameter
// reset after every use.
#include <QCheckBox>

#include "framework/lookup/C_PesquisaGlobal5Report.h"
#include "framework/lookup/SelectionGridModel.h"
#include "lookup/LookupFixture.h"

namespace framework {
namespace {

// Each test gets a new fixture, so `parametrosPesquisa` starts from its defaults. Within one test,
// `Open` resets it, which is why every further `Open` needs its parameters set again.
class PesquisaGlobal5Report : public testing_support::LookupFixture {
  protected:
    // The text colour of a row of the grid.
    QColor RowColour(int row) const {
        // Black is expected of active rows as well, so the model has to supply it: an empty
        // variant would give an invalid `QColor`, equal to neither black nor red.
        const QAbstractItemModel& model = dialog.cxGrid1->Model();
        return model.data(model.index(row, 1), Qt::ForegroundRole).value<QColor>();
    }

    TF_PesquisaGlobal5Report dialog;
};

// `Open` returns only once the dialog has closed, so the driver is created first and its lambda
// does the clicking meanwhile. Customers 1, 2 and 4 are active, 3 and 5 inactive.
TEST_F(PesquisaGlobal5Report, ActiveFilterAndInactiveRowsInRed) {
    dialog.parametrosPesquisa.Sql = "SELECT codigo, nome, ativo FROM cliente ORDER BY codigo";
    dialog.parametrosPesquisa.ResultField = 2;
    testing_support::ModalDriver driver([&](QWidget&) {
        EXPECT_FALSE(dialog.pnlAtivo->isHidden());
        EXPECT_EQ(dialog.Query.SQL().Lines().back(), " AND ATIVO = 1 ");
        EXPECT_EQ(dialog.Query.RecordCount(), 2);  // the null name never matches a search

        // The message is registered before the click because the click itself brings it up.
        dialogs.ExpectMessage(MessageType::Information,
                              "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
        // Only "Ativo" was ticked, so this click leaves neither box ticked and asks for the
        // message. The box stays unticked, which is why ticking "Inativo" next gives inactive rows
        // alone.
        QTest::mouseClick(dialog.chkAtivos, Qt::LeftButton);
        EXPECT_TRUE(dialogs.AllShown());

        QTest::mouseClick(dialog.chkInativos, Qt::LeftButton);
        EXPECT_EQ(dialog.Query.SQL().Lines().back(), " AND ATIVO = 0 ");
        QTest::mouseClick(dialog.chkAtivos, Qt::LeftButton);
        // With both boxes ticked the list holds customers 1, 2, 3 and 5; number 4 has no name and
        // stays out.
        EXPECT_EQ(dialog.Query.RecordCount(), 4);
        dialog.cxGrid1->ShowCurrentRow();
        // Row 3 is customer 5, the one accepted below. Row 0 is customer 1, active, and row 2 is
        // customer 3, inactive, hence the two colours.
        dialog.cxGrid1->setCurrentIndex(dialog.cxGrid1->Model().index(3, 1));
        EXPECT_EQ(RowColour(0), QColor(Qt::black));
        EXPECT_EQ(RowColour(2), QColor(Qt::red));
        dialog.B_OK->click();
    });
    const auto result = dialog.Open();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, std::vector<std::string>{"Mercado Central"});
    // Accepting resets the parameters just as cancelling does.
    EXPECT_TRUE(dialog.parametrosPesquisa.Sql.empty());
}

// The result columns are codigo, nome and inativo. None is called ATIVO, yet the panel appears and
// the filter is built on that name.
TEST_F(PesquisaGlobal5Report, AtivoInsideAnotherNameTurnsTheFilterOn) {
    dialog.parametrosPesquisa.Sql = "SELECT codigo, nome, 1 - ativo AS inativo FROM cliente";
    testing_support::ModalDriver driver([&](QWidget&) {
        EXPECT_FALSE(dialog.pnlAtivo->isHidden());
        EXPECT_EQ(dialog.parametrosPesquisa.nomeCampoAtivo, "ATIVO");
        // The flag filter names a column the query does not have: the search fails.
        ASSERT_EQ(errors.size(), 1u);
        // The size assertion above must be a fatal one: with no error recorded, `errors[0]` would
        // read past the end of the vector.
        EXPECT_NE(errors[0].find("ATIVO"), std::string::npos);
        EXPECT_EQ(dialog.cxGrid1->Model().rowCount(), 0);
        Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.Open().has_value());
    EXPECT_TRUE(driver.Ran());
    // Cancelling reset the parameters: the next opening starts from the defaults.
    EXPECT_TRUE(dialog.parametrosPesquisa.nomeCampoAtivo.empty());
    EXPECT_EQ(dialog.parametrosPesquisa.DefaultOperator.ToInt32(), 3);
}

// Ten columns end `Open` with no value, no dialog and no message, so a caller can't tell this from
// a cancelled lookup by the result alone.
TEST_F(PesquisaGlobal5Report, MoreThanNineDataColumnsGiveNoList) {
    dialog.parametrosPesquisa.Sql = "SELECT 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j";
    testing_support::ModalDriver never([&](QWidget&) { Press(Qt::Key_Escape); });
    EXPECT_FALSE(dialog.Open().has_value());
    EXPECT_FALSE(never.Ran());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialog.parametrosPesquisa.Sql.empty());

    // Nine fit.
    dialog.parametrosPesquisa.Sql = "SELECT 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i";
    // A query without FROM yields exactly one row, which comes back without any input from the
    // test. The default result field is the first column, returned as text.
    EXPECT_EQ(dialog.Open(), std::vector<std::string>{"1"});
}

// SEL is not counted by `ResultField`: 1 is codigo and 2 is nome. The single row is returned
// although its SEL is 0.
TEST_F(PesquisaGlobal5Report, MultiSelectionWithOneRowReturnsItUnticked) {
    dialog.parametrosPesquisa.Sql = "SELECT 0 AS SEL, codigo, nome FROM cliente WHERE codigo = 3";
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialog.parametrosPesquisa.ResultField = 2;
    testing_support::ModalDriver never([&](QWidget&) { Press(Qt::Key_Escape); });
    EXPECT_EQ(dialog.Open(), std::vector<std::string>{"Casa de Carnes Boi Bravo"});
    EXPECT_FALSE(never.Ran());
}

// The query ticks customers 1 and 3 beforehand. The list shows 1, 2, 3 and 5, since 4 has no name
// to match, so inverting leaves 2 and 5 ticked.
TEST_F(PesquisaGlobal5Report, InvertSelectionKeepsTheCurrentRow) {
    dialog.parametrosPesquisa.Sql =
        "SELECT CASE WHEN codigo IN (1, 3) THEN 1 ELSE 0 END AS SEL, codigo, nome "
        "FROM cliente ORDER BY codigo";
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    testing_support::ModalDriver driver([&](QWidget&) {
        DataGrid& grid = *dialog.cxGrid1;
        EXPECT_FALSE(grid.isColumnHidden(SelectionGridModel::kTickColumn));
        EXPECT_TRUE(grid.isColumnHidden(3));
        grid.setCurrentIndex(grid.Model().index(1, 1));
        dialog.b_InverterSelecao->click();
        // Inverting touches every listed row, but the query must end on the row the user was on,
        // here the second.
        EXPECT_EQ(dialog.Query.RecNo(), 2);
        EXPECT_EQ(grid.Model().data(grid.Model().index(0, 0), Qt::CheckStateRole).toInt(),
                  Qt::Unchecked);
        EXPECT_EQ(grid.Model().data(grid.Model().index(1, 0), Qt::CheckStateRole).toInt(),
                  Qt::Checked);
        dialog.B_OK->click();
    });
    EXPECT_EQ(dialog.Open(), (std::vector<std::string>{"2", "5"}));
}

// Customer 5 starts ticked and the double click adds customer 2, so both are returned. Nothing
// else closes the dialog: the lambda ends with the double click.
TEST_F(PesquisaGlobal5Report, DoubleClickTicksTheRowAndAccepts) {
    dialog.parametrosPesquisa.Sql =
        "SELECT CASE WHEN codigo = 5 THEN 1 ELSE 0 END AS SEL, codigo FROM cliente";
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    // codigo is the only column after SEL, so the search has to be pointed at column 1.
    dialog.parametrosPesquisa.DefaultField = 1;
    testing_support::ModalDriver driver([&](QWidget&) {
        DataGrid& grid = *dialog.cxGrid1;
        // `visualRect` answers in viewport coordinates, so the mouse events go to the viewport and
        // not to the grid itself.
        const QRect cell = grid.visualRect(grid.Model().index(1, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    });
    EXPECT_EQ(dialog.Open(), (std::vector<std::string>{"2", "5"}));
    EXPECT_TRUE(driver.Ran());
}

}  // namespace
}  // namespace framework
