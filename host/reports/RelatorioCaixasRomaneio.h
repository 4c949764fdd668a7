// The host's own report screen, as the ERP's report screens stand on the product's report base:
// the boxes of one manifest, grouped by product with totals, to preview, print or export.
#pragma once

#include <memory>

#include "database/core/Query.h"
#include "reports/engine/Report.h"
#include "reports/forms/C_Print_Form5.h"

class QLabel;

namespace framework {
class NumEdit;
class TF_PesquisaGlobal5;
}  // namespace framework

class TF_RelCaixasRomaneio : public reports::TF_Print_Form5 {
    Q_OBJECT

  public:
    explicit TF_RelCaixasRomaneio(QWidget* owner = nullptr);
    ~TF_RelCaixasRomaneio() override;

    QLabel* lblEmpresa;
    framework::NumEdit* edtEmpresa;
    QLabel* lblNomeEmpresa;
    QLabel* lblRomaneio;
    framework::NumEdit* edtRomaneio;
    db::Query Q_Caixas;
    reports::Report ppRelCaixas;

  protected:
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;

  private:
    void B_ExportarClick();
    void edtEmpresaExit();
    void PesquisaEmpresa();
    void PesquisaRomaneio();
    // Opens the boxes of the chosen manifest; a missing choice stops with a message.
    void AbreCaixas();

    std::unique_ptr<framework::TF_PesquisaGlobal5> pesquisa_;
};
