// TF_RelatorioExportar: the modal dialog in which the user exports a report screen's data, the
// query's rows to a spreadsheet or the report to PDF. The exports run on a hidden report screen
// of its own, kept while the dialog is open, so its workbook carries over between exports.
#pragma once

#include <string>

#include "framework/forms/C_Consult_Form5.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace db {
class Query;
}

namespace reports {

class Report;

class TF_RelatorioExportar : public framework::TF_Consult_Form5 {
    Q_OBJECT

  public:
    explicit TF_RelatorioExportar(QWidget* owner = nullptr);

    QLabel* Label1;
    QComboBox* cxComboFormaExportar;
    QLabel* Label11;
    QLineEdit* caminho;
    QToolButton* b_arquivo;

    // Handed over by the report screen before the dialog shows.
    db::Query* Q_Registro = nullptr;
    Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void B_LocalizaClick() override;

  private:
    void b_arquivoClick();
};

// The dialog while it is open.
extern TF_RelatorioExportar* F_RelatorioExportar;

}  // namespace reports
