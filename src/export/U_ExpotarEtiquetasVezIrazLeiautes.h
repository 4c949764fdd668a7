// TF_ExpotarEtiquetasVezIrazLeiautes: the layout documentation screen, opened from the export
// screen's "&Leiautes". Until the report engine prints the layout pages, a plain window.
#pragma once

#include <QDialog>

class TF_ExpotarEtiquetasVezIrazLeiautes : public QDialog {
    Q_OBJECT
  public:
    explicit TF_ExpotarEtiquetasVezIrazLeiautes(QWidget* owner);
};
