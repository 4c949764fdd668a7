// The export screen's file: "&Gerar Arquivo" writes the listed boxes in the chosen layout.
#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QRadioButton>

#include "export/U_ExpotarEtiquetasVezIraz.h"
#include "export/check/LayoutCheck.h"
#include "export/query/BoxQueries.h"
#include "export/writer/RowWriter.h"
#include "files/AtomicFile.h"
#include "framework/dialogs/DialogService.h"
#include "framework/grid/NamedColumnsModel.h"

namespace {

const char* const kFilter =
    "Arquivos Texto (*.txt)|*.txt|Arquivos Not (*.not)|*.not|Arquivos Arm (*.arm)|*.arm|"
    "Arquivos Ped (*.ped)|*.ped|Todos Arquivos (*.*)|*.*";

// Moves the gauge; it repaints only when its percentage changes, the screen not at all.
void Advance(QProgressBar* gauge, int value) {
    const int maximum = std::max(gauge->maximum(), 1);
    const int before = 100 * gauge->value() / maximum;
    gauge->setValue(value);
    if (100 * value / maximum != before) {
        gauge->repaint();
    }
}

}  // namespace

void TF_ExpotarEtiquetasVezIraz::SpeedButton2Click() {
    if (MainTable.IsEmpty()) {
        framework::ShowInformation(
            "Não existem dados para geração do Arquivo. Por favor verique se os parâmetros "
            "informados estão corretos!");
        return;
    }
    if (RB_Leiaute127->isChecked() && Q_127.SQL().Count() == 0) {
        // Built on first use: the receiving company is an installation setting, and a bad one
        // stops this layout alone, before anything is asked, never the screen from opening.
        Q_127.SQL().SetText(exporter::Q127Sql(exporter::ReceiverCnpj()));
    }
    framework::SaveFileRequest request;
    // The folder the ERP proposed was the root of drive C:; here it is the user's home.
    request.initialDir = QDir::homePath().toStdString();
    request.fileName = MainTable.FieldByName("NOME_ARQUIVO").AsString() + ".TXT";
    request.filter = kFilter;
    request.defaultExt = "TXT";
    if (!framework::AskYesNo("Deseja gerar o Arquivo de Etiquetas?")) {
        return;
    }
    const auto fileName = framework::Dialogs().SaveFile(request);
    if (!fileName) {
        framework::ShowInformation("Operação Cancelada!");
        return;
    }
    MainTable.First();
    MainTable.Last();
    const int rows = MainTable.RecordCount();
    gridModel_->SyncRows();

    // Written under a temporary name and put in place only when complete: a failure part-way
    // leaves no partial file and any earlier file of that name as it was.
    files::AtomicFile file(*fileName);
    Gauge1->setMaximum(rows);
    Gauge1->setValue(0);
    repaint();
    MainTable.First();
    if (RB_LeiauteTorvanel->isChecked() || RB_Leiaute203->isChecked()) {
        const auto layout =
            RB_LeiauteTorvanel->isChecked() ? exporter::Layout::Torvanel : exporter::Layout::P203;
        exporter::WriteRows(MainTable, layout, file, [this](int line) { Advance(Gauge1, line); });
    } else if (RB_Leiaute127->isChecked()) {
        GerarLeiaute127(file);
    }
    file.Commit();
    if (RB_Leiaute127->isChecked()) {
        checked127_ = std::move(written127_);
    }
    framework::ShowInformation("Arquivo Gerado com Sucesso!");
    Gauge1->setValue(0);
    MainTable.Close();
    RefreshGrid();
    if (RB_Leiaute127->isChecked()) {
        AtualizaConferencia();  // the other layouts' status already describes the file
    }
}

void TF_ExpotarEtiquetasVezIraz::GerarLeiaute127(files::AtomicFile& file) {
    Q_127.Close();
    for (const char* name :
         {"CODIGO_EMPRESA", "TIPO", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_NOTA_SAIDA"}) {
        Q_127.ParamByName(name).SetValue(MainTable.ParamByName(name).Value());
    }
    Q_127.Open();
    Q_127.Last();
    Q_127.First();
    Gauge1->setMaximum(Q_127.RecordCount());
    Gauge1->setValue(0);
    // Each line is checked while it is the current row; the status shows it once the file is
    // complete.
    const exporter::LayoutCheck check(exporter::Layout::P127, Q_127);
    written127_.clear();
    exporter::WriteRows(Q_127, exporter::Layout::P127, file, [&](int line) {
        const auto row = check.CurrentRow(line);
        written127_.insert(written127_.end(), row.begin(), row.end());
        Advance(Gauge1, line);
    });
}
