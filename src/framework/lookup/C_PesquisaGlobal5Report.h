// TF_PesquisaGlobal5Report: the lookup that can hand back several values. It searches a caller's
// SELECT like the current lookup, lets the user tick rows (ticks stay in the query's memory),
// filters by an active/inactive flag column drawing inactive rows in red, and returns a list of
// texts. The caller fills parametrosPesquisa right before each Open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/core/Variant.h"
#include "framework/lookup/LookupDialog.h"
#include "framework/lookup/SearchPanel.h"
#include "framework/lookup/pgStyle.h"

class QCheckBox;

namespace framework {

class SelectionGridModel;

struct TParametrosPesquisa {
    std::string Sql;
    // 1-based result column (counted after SEL with multi-selection).
    db::Variant ResultField = 1;
    db::Variant DefaultField = 2;
    db::Variant DefaultOperator = 3;
    // Upper-case name of the active/inactive flag column; empty for none.
    std::string nomeCampoAtivo;
    // Not consulted: the dialog always opens with its search panel.
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public LookupDialog {
    Q_OBJECT

  public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // Shows the rows of parametrosPesquisa.Sql modally. Accepted: the texts of the result column
    // (of every ticked row with multi-selection; of the only row when there is one). Cancelled,
    // or any failure on the way: no list, and no message.
    std::optional<std::vector<std::string>> Open();
    // Puts parametrosPesquisa back to its defaults.
    void InicializaParametros();

    SearchPanel* Panel1;
    QWidget* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QWidget* pnlMultiplasSelecao;
    ToolBarButton* b_SelecionarTodos;
    ToolBarButton* b_DesmarcarTodos;
    ToolBarButton* b_InverterSelecao;
    DataGrid* cxGrid1;
    QAction* Localizar1;

    // The search: the base query filtered by the panel and the flag boxes; one row accepts,
    // two or more end the action on the first row.
    void B_LocalizaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

  protected:
    void Pesquisar1Click() override { B_LocalizaClick(); }
    void FormShow() override;
    void GridDoubleClick() override;
    // The close query: closing other than by accepting resets the parameters.
    void done(int result) override;

  private:
    // The caller's SELECT wrapped with the markers, opened unfiltered.
    void MontaSQLBase();
    // Binds the grid columns to the result fields and prepares the column list.
    void BindColumns();
    std::vector<std::string> Results();
    // Sets every row's tick to `tick(old tick)`, keeping the current row.
    void SetEveryTick(double (*tick)(double));

    SelectionGridModel* model_;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace framework
