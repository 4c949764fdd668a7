// The second generation: a one-row search does not close the dialog, Enter anywhere on the search
// panel searches, and ROWID columns are listed like any other.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "framework/lookup/C_PesquisaGlobal2.h"
#include "lookup/LookupFixture.h"

namespace framework {
namespace {

class PesquisaGlobal2 : public testing_support::LookupFixture {
  protected:
    TF_PesquisaGlobal2 dialog;
};

TEST_F(PesquisaGlobal2, NeverAcceptsBySearching) {
    testing_support::ModalDriver driver([&](QWidget&) {
        EXPECT_EQ(dialog.Panel1->ComboBox1->itemText(0), "rowid");
        EXPECT_EQ(dialog.Panel1->ComboBox2->currentText(), "Contendo");
        EXPECT_TRUE(dialog.Panel1->Word_Search->hasFocus());
        QTest::keyClicks(dialog.Panel1->Word_Search, "oeste");
        dialog.Panel1->RadioMinuscula->setFocus();
        Press(Qt::Key_Return);  // Enter on a case-mode button searches too
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.DBGrid1->hasFocus());
        EXPECT_EQ(dialog.Query.RecordCount(), 1);
        EXPECT_EQ(dialog.DBGrid1->Model().columnCount(), 3);
        Press(Qt::Key_Return);
    });
    const db::Variant result =
        dialog.Open("SELECT rowid, codigo, nome FROM cliente", 2, 3, 1, pgWordSearch);
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(result.ToInt32(), 2);
}

}  // namespace
}  // namespace framework
