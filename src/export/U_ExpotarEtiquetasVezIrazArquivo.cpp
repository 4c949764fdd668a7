// The export screen's file: "&Gerar Arquivo" writes the listed boxes in the chosen layout.
#include <QApplication>
#include <QDir>
#include <QProgressBar>

#include "export/U_ExpotarEtiquetasVezIraz.h"
#include "export/job/ExportJob.h"
#include "export/job/ProposedFileName.h"
#include "export/job/WriteAndCheck.h"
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
    const bool layout127 = layout_ == exporter::Layout::P127;
    if (layout127 && Q_127.SQL().Count() == 0) {
        // Built on first use: the receiving company is an installation setting, and a bad one
        // stops this layout alone, before anything is asked, never the screen from opening.
        Q_127.SQL().SetText(exporter::BoxQuerySql(exporter::Layout::P127));
    }
    framework::SaveFileRequest request;
    // The folder the ERP proposed was the root of drive C:; here it is the user's home.
    request.initialDir = QDir::homePath().toStdString();
    request.fileName = exporter::ProposedFileName(MainTable, false);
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
    std::vector<exporter::LayoutFinding> findings127;
    if (layout127) {
        findings127 = GerarLeiaute127(file);
    } else {
        // The status under the grid already describes these lines.
        exporter::WriteAndCheck(MainTable, layout_, file,
                                [this](int line) { Advance(Gauge1, line); });
    }
    file.Commit();
    if (layout127) {
        checked127_ = std::move(findings127);
    }
    framework::ShowInformation("Arquivo Gerado com Sucesso!");
    Gauge1->setValue(0);
    MainTable.Close();
    RefreshGrid();
    if (layout127) {
        UpdateLayoutCheck();  // the other layouts' status already describes the file
    }
}

std::vector<exporter::LayoutFinding> TF_ExpotarEtiquetasVezIraz::GerarLeiaute127(
    files::ByteSink& file) {
    Q_127.Close();
    exporter::BindBoxQuery(Q_127, searched_);
    Q_127.Open();
    Q_127.Last();
    Q_127.First();
    Gauge1->setMaximum(Q_127.RecordCount());
    Gauge1->setValue(0);
    // Each line is checked as it is written; the status shows it once the file is complete.
    return exporter::WriteAndCheck(Q_127, exporter::Layout::P127, file,
                                   [this](int line) { Advance(Gauge1, line); })
        .findings;
}
