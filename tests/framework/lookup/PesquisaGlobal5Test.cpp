// The current lookup dialog driven through its keys: the word search (apostrophes, one row
// accepted at once, two rows keeping the focus, no rows moving it to the grid), the list-only
// style, ROWID columns, ordering after a search, and what a reopening shows.
#include <QComboBox>
#include <QLineEdit>

#include "framework/lookup/C_PesquisaGlobal5.h"
#include "lookup/LookupFixture.h"

namespace framework {
namespace {

// Kept on one line because the ordering test compares it with a single entry of the query's lines.
// The order by codigo makes the first row customer 1.
constexpr const char* kSql = "SELECT codigo, nome, cidade FROM cliente ORDER BY codigo";

// One dialog serves every `Open` of a test, so what it keeps between openings, such as the last
// word, can be observed. The next test starts with a new one.
class PesquisaGlobal5 : public testing_support::LookupFixture {
  protected:
    TF_PesquisaGlobal5 dialog;

    std::string FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        // Without a focused widget the name is empty, so a comparison fails instead of
        // dereferencing null.
        return focus ? focus->objectName().toStdString() : "";
    }
};

// The lambda only types and presses Enter; the dialog must close by itself because "d'oes" matches
// customer 2 alone. An unescaped apostrophe would end the SQL literal early and show up in
// `errors`.
TEST_F(PesquisaGlobal5, SearchWithAnApostropheAcceptsItsOnlyRow) {
    testing_support::ModalDriver driver([&](QWidget&) {
        EXPECT_EQ(FocusName(), "Word_Search");
        TypeOver("d'oes");
        Press(Qt::Key_Return);
    });
    const db::Variant result = dialog.Open(kSql, 1, 2, 3, pgWordSearch, "");
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(result.ToInt32(), 2);
    EXPECT_FALSE(dialog.Query.Active());
    EXPECT_TRUE(errors.empty());
}

// "boi" matches customers 1 and 3, so nothing is accepted automatically and the user can go on
// typing.
TEST_F(PesquisaGlobal5, TwoRowsKeepTheFocusNoRowsMoveItToTheGrid) {
    testing_support::ModalDriver driver([&](QWidget&) {
        TypeOver("boi");
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusName(), "Word_Search");
        EXPECT_EQ(dialog.Query.RecNo(), 1);
        EXPECT_EQ(dialog.Query.RecordCount(), 2);

        // A second search replaces the first filter.
        TypeOver("zzz");
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusName(), "DBGrid1");
        EXPECT_TRUE(dialog.Query.IsEmpty());
        // Three lines wrap the caller's query, two are clause markers and one is the WHERE
        // condition. A condition left over from "boi" would raise the count.
        EXPECT_EQ(dialog.Query.SQL().Count(), 6);
        // The focus is on the grid now, so Enter accepts instead of searching; with no row to
        // take, the result is null.
        Press(Qt::Key_Return);  // accepting an empty list
    });
    const db::Variant result = dialog.Open(kSql, 1, 2, 3, pgWordSearch, "");
    EXPECT_TRUE(driver.Ran());
    EXPECT_TRUE(result.IsNull());
}

// The last argument orders the list by nome. The null name sorts first in SQLite, so Down moves
// from customer 4 to "Açougue Boi Gordo".
TEST_F(PesquisaGlobal5, ListOnlyStyleEnterAcceptsEscCancels) {
    testing_support::ModalDriver driver([&](QWidget&) {
        EXPECT_TRUE(dialog.Panel1->isHidden());
        EXPECT_EQ(FocusName(), "DBGrid1");
        Press(Qt::Key_F3);  // no search in this style
        // Here the sixth line is the ORDER BY; a search would have added a WHERE line.
        EXPECT_EQ(dialog.Query.SQL().Count(), 6);
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open(kSql, 2, 1, 1, pgSingle, "nome").ToString(), "Açougue Boi Gordo");
    EXPECT_TRUE(driver.Ran());

    testing_support::ModalDriver cancel([&](QWidget&) { Press(Qt::Key_Escape); });
    EXPECT_TRUE(dialog.Open(kSql, 2, 1, 1, pgSingle, "").IsNull());
}

// ROWID is left out of the column box and the grid, but the numbers given to `Open` still count
// it: 2 is codigo and 3 is nome.
TEST_F(PesquisaGlobal5, RowIdIsHiddenButCounted) {
    testing_support::ModalDriver driver([&](QWidget&) {
        QComboBox* columns = dialog.Panel1->ComboBox1;
        ASSERT_EQ(columns->count(), 2);
        EXPECT_EQ(columns->itemText(0), "codigo");
        EXPECT_EQ(columns->currentText(), "nome");  // DefaultField 3 counts the ROWID
        EXPECT_EQ(dialog.DBGrid1->Model().columnCount(), 2);
        dialog.B_OK->click();
    });
    const db::Variant result =
        dialog.Open("SELECT rowid, codigo, nome FROM cliente", 2, 3, 3, pgWordSearch, "");
    EXPECT_EQ(result.ToInt32(), 1);
}

// Campinas has two customers, so the search leaves the dialog open for the title click. Ordered by
// nome, "Açougue Boi Gordo" comes before "Casa de Carnes Boi Bravo", which puts codigo 1 first.
TEST_F(PesquisaGlobal5, OrderingKeepsTheFilterAndReopeningShowsTheWord) {
    testing_support::ModalDriver driver([&](QWidget&) {
        dialog.Panel1->ComboBox1->setCurrentIndex(2);  // cidade
        TypeOver("campinas");
        Press(Qt::Key_Return);
        // Title columns count from 0, unlike the field numbers passed to `Open`.
        emit dialog.DBGrid1->TitleClick(1);  // nome
        EXPECT_EQ(dialog.Query.SQL().Lines(),
                  (std::vector<std::string>{"SELECT * FROM (", kSql, ")", "/* Clausula WHERE */",
                                            "WHERE Upper(\"cidade\") LIKE '%CAMPINAS%' ",
                                            "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
        EXPECT_EQ(dialog.Query.RecordCount(), 2);
        EXPECT_EQ(dialog.Query.Fields(0).AsInteger(), 1);
        Press(Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog.Open(kSql, 1, 2, 3, pgWordSearch, "").IsNull());

    testing_support::ModalDriver again([&](QWidget&) {
        EXPECT_EQ(dialog.Panel1->Word_Search->text(), "campinas");
        EXPECT_EQ(dialog.Panel1->Word_Search->selectedText(), "campinas");
        // Only the word survives, not its filter: all five customers are listed, the one without a
        // name included. The word is selected so that typing replaces it.
        EXPECT_EQ(dialog.Query.RecordCount(), 5);
        Press(Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog.Open(kSql, 1, 2, 3, pgWordSearch, "").IsNull());
    EXPECT_TRUE(again.Ran());
}

// The table does not exist, so the exception reaches the caller before any dialog is shown, and
// the driver never runs.
TEST_F(PesquisaGlobal5, RejectedSqlFailsOpenBeforeShowing) {
    testing_support::ModalDriver never([&](QWidget&) { Press(Qt::Key_Escape); });
    EXPECT_ANY_THROW(dialog.Open("SELECT nada FROM lugar_nenhum", 1, 1, 1, pgWordSearch, ""));
    EXPECT_FALSE(never.Ran());
}

}  // namespace
}  // namespace framework
