// The first generation: the caller's query with its :WordSearch parameter, the kept row of
// GetResults, and the toggled ordering with its "Erro no filtro!" recovery.
#include <QLineEdit>

#include "framework/core/EAbort.h"
#include "framework/lookup/C_PesquisaGlobal.h"
#include "framework/lookup/OrdenaGridColuna.h"
#include "lookup/LookupFixture.h"

namespace framework {
namespace {

class PesquisaGlobal : public testing_support::LookupFixture {
  protected:
    // The name is put in upper case by the SQL, so the dialog has to upper-case the word it binds
    // to `:WordSearch`.
    PesquisaGlobal() {
        dialog.Query.SQL().SetText(
            "SELECT codigo, nome FROM cliente WHERE Upper(nome) LIKE :WordSearch");
    }

    // Moves the query to its first row, so the caller loses its position.
    std::string FirstName() {
        dialog.Query.First();
        return dialog.Query.Fields(1).AsString();
    }

    TF_PesquisaGlobal dialog;
};

// The typed " boi " is trimmed, upper-cased and wrapped into "%BOI%", matching customers 1 and 3.
// The first Enter searches and moves to the grid, the second accepts.
TEST_F(PesquisaGlobal, SearchFillsTheParameterAndKeepsTheAcceptedRow) {
    dialog.ResultField = 2;
    testing_support::ModalDriver driver([&](QWidget&) {
        EXPECT_TRUE(dialog.Word_Search->text().isEmpty());  // the design's "%" is cleared
        EXPECT_EQ(dialog.Query.RecordCount(), 4);           // "%%" leaves out the null name
        QTest::keyClicks(dialog.Word_Search, " boi ");
        Press(Qt::Key_Return);
        EXPECT_TRUE(dialog.DBGrid1->hasFocus());
        EXPECT_EQ(dialog.Query.ParamByName("WordSearch").Value().ToString(), "%BOI%");
        EXPECT_EQ(dialog.Query.RecordCount(), 2);
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open().ToString(), "Açougue Boi Gordo");
    EXPECT_EQ(dialog.GetResults(1).ToInt32(), 1);
    // The accepted row has two fields, and `GetResults` counts from 1, so 3 is out of range.
    EXPECT_THROW(dialog.GetResults(3), std::out_of_range);
}

// The calls order nome ascending, descending, then ascending again. LIKE leaves out the null name,
// which would otherwise come first when ascending.
TEST_F(PesquisaGlobal, TitleClicksToggleTheOrdering) {
    // Bound before opening, because a null pattern would match no row.
    dialog.Query.ParamByName("WordSearch").SetAsString("%");
    dialog.DBGrid1->OpenDataSet();
    const char* expected[] = {"Açougue Boi Gordo", "Mercado Central", "Açougue Boi Gordo"};
    for (const char* first : expected) {
        OrdenaGridColuna(*dialog.DBGrid1, 1);
        EXPECT_EQ(FirstName(), first);
    }
    EXPECT_EQ(dialog.Query.ParamByName("WordSearch").Value().ToString(), "%");
}

// SQLite rejects an ORDER BY placed after LIMIT, so the ordering fails. Afterwards the old text is
// back, the query is open again and no wait cursor remains.
TEST_F(PesquisaGlobal, FailedOrderingPutsTheOldTextBack) {
    dialog.Query.SQL().SetText("SELECT codigo, nome FROM cliente LIMIT 3");
    dialog.DBGrid1->OpenDataSet();
    dialogs.ExpectMessage(MessageType::Error, "Erro no filtro!");
    EXPECT_THROW(OrdenaGridColuna(*dialog.DBGrid1, 0), EAbort);
    EXPECT_EQ(dialog.Query.SQL().Lines(),
              std::vector<std::string>{"SELECT codigo, nome FROM cliente LIMIT 3"});
    EXPECT_TRUE(dialog.Query.Active());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace framework
