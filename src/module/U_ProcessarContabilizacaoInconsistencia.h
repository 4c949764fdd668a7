// TF_ProcessarContabilizacaoInconsistencia: the accounting inconsistencies the database recorded
// when an operation failed in the online accounting. The error dialog opens it, fills it, shows
// it when there is something to show, and releases it.
#pragma once

#include <memory>
#include <string>

#include "database/core/Query.h"
#include "framework/forms/C_Form5.h"
#include "reports/engine/Report.h"

class QLabel;
class QTableView;

namespace framework {
class NamedColumnsModel;
}

class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query Q_Inconsistencia;
    framework::ToolBarButton* B_Imprime;
    // The printout of Q_Inconsistencia; its layout is the definition file beside this unit.
    reports::Report Relatorio;
    QTableView* cxGrid1;
    QLabel* lblTotal;  // the grid's footer: the row count under "Empresa"
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    // After Q_Inconsistencia opened or closed: the grid and its footer show it.
    void RefreshGrid();

    // Prints Relatorio on the printer, through the printer dialog.
    void B_ImprimeClick();
    // Runs before each printing of Relatorio: the headings take the company and the period.
    void RelatorioBeforePrint();

  protected:
    void FormCreate() override;

  private:
    framework::NamedColumnsModel* model_;
};

// The screen while it is shown; cleared when it is destroyed.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

// The error dialog's accounting path, steps after the recording: creates the screen, reopens its
// query, shows it modally when it has rows, and always releases it.
void ShowContabilizacaoInconsistencia(QWidget* owner);
