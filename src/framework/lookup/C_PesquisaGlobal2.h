// TF_PesquisaGlobal2: the previous generation of the lookup dialog. The same design as the
// current one, with the search button on the search panel, Enter searching from anywhere on the
// panel, ROWID columns listed like any other, and no automatic pick after a search.
#pragma once

#include "framework/lookup/WordSearchLookup.h"

namespace framework {

class ToolBarButton;

class TF_PesquisaGlobal2 : public WordSearchLookup {
    Q_OBJECT

  public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    ToolBarButton* B_Pesquisa;
    QAction* Localizar1;

    db::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                     pgStyle Style);

    // The search: the list filtered by the panel; the rows are shown, nothing is picked.
    void B_PesquisaClick();

  protected:
    void Pesquisar1Click() override { B_PesquisaClick(); }
    void FormShow() override;
    void ShowSearch(bool show) override;
    bool HidesRowId() const override { return false; }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace framework
