// The list the export screen's check status opens: the boxes with fields out of their layout,
// one row per field, with what the layout expects and what the line holds.
#pragma once

#include <QDialog>
#include <vector>

#include "export/check/LayoutCheck.h"

class QTableWidget;

namespace exporter {

class LayoutFindingsList : public QDialog {
    Q_OBJECT
  public:
    LayoutFindingsList(const std::vector<LayoutFinding>& findings, const QString& layoutCaption,
                       QWidget* owner);

    QTableWidget* grdCampos;
};

}  // namespace exporter
