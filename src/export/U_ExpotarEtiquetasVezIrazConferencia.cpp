// The export screen's layout check: a status under the grid for the selected layout and the list
// of the boxes with fields out of it. The file itself is written as it always was.
#include <QLabel>
#include <QRadioButton>

#include "export/U_ExpotarEtiquetasVezIraz.h"
#include "export/check/FindingText.h"
#include "export/check/LayoutFindingsList.h"
#include "framework/core/WaitCursor.h"

void TF_ExpotarEtiquetasVezIraz::AtualizaConferencia() {
    findings_.clear();
    const bool hasRows = MainTable.Active() && !MainTable.IsEmpty();
    if (RB_Leiaute127->isChecked() && !checked127_) {
        // Q_127 is opened only to write its file: its boxes are checked then.
        lblConferencia->setText(hasRows ? QString::fromUtf8("127 Posições: as caixas são "
                                                            "conferidas ao gerar o arquivo.")
                                        : QString());
        return;
    }
    if (RB_Leiaute127->isChecked()) {
        findings_ = *checked127_;
    } else if (hasRows) {
        framework::WaitCursor wait;
        // The check reads every row; the grid still takes them in as it scrolls.
        findings_ = exporter::CheckRows(MainTable, RB_LeiauteTorvanel->isChecked()
                                                       ? exporter::Layout::Torvanel
                                                       : exporter::Layout::P203);
    } else {
        lblConferencia->clear();
        return;
    }
    const QString status = QString::fromStdString(exporter::FindingsStatus(findings_));
    lblConferencia->setText(
        findings_.empty()
            ? QStringLiteral("<span style=\"color:#006000\">%1</span>").arg(status.toHtmlEscaped())
            : QStringLiteral("<a href=\"lista\" style=\"color:#b00000\">%1</a>")
                  .arg(status.toHtmlEscaped()));
}

void TF_ExpotarEtiquetasVezIraz::lblConferenciaClick() {
    if (findings_.empty()) {
        return;
    }
    const QRadioButton* selected = RB_LeiauteTorvanel->isChecked() ? RB_LeiauteTorvanel
                                   : RB_Leiaute203->isChecked()    ? RB_Leiaute203
                                                                   : RB_Leiaute127;
    exporter::LayoutFindingsList list(findings_, selected->text(), this);
    list.exec();
}
