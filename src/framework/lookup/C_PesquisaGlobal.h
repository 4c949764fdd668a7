// TF_PesquisaGlobal: the first-generation lookup dialog. The caller writes the complete SELECT
// into Query, its filter comparing a column with the parameter :WordSearch, which the search
// fills from the search word and mode; title clicks toggle the ordering.
#pragma once

#include <vector>

#include "framework/lookup/LookupDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace framework {

class TF_PesquisaGlobal : public LookupDialog {
    Q_OBJECT

  public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // Set by the caller before Open: the 1-based result column and whether to offer the search.
    int ResultField = 1;
    bool WordSearch = true;

    // Shows Query's rows modally; on accept returns field ResultField (1-based) of the current
    // row and keeps all of that row's values for GetResults; on cancel returns Null.
    db::Variant Open();
    // Value of field `index` (1-based) of the last accepted row.
    db::Variant GetResults(int index) const;

    QWidget* Panel1;
    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLineEdit* Word_Search;
    ToolBarButton* B_Pesquisa;
    QAction* Pesquisar2;
    DataGrid* DBGrid1;

    void B_PesquisaClick();

  protected:
    void Pesquisar1Click() override { B_PesquisaClick(); }
    void FormShow() override;

  private:
    // The parameter WordSearch from the word (upper-cased, trimmed) and the mode.
    void SetSearchParameter();

    std::vector<db::Variant> Results;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

}  // namespace framework
