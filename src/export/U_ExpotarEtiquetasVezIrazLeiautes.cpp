// The documentation screen's window.
#include "export/U_ExpotarEtiquetasVezIrazLeiautes.h"

TF_ExpotarEtiquetasVezIrazLeiautes::TF_ExpotarEtiquetasVezIrazLeiautes(QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("F_ExpotarEtiquetasVezIrazLeiautes"));
    setWindowTitle(QStringLiteral("Leiautes"));
    resize(420, 240);
}
