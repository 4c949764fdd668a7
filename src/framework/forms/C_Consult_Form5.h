// TF_Consult_Form5: the base of consultation screens. Adds "&Localizar", whose click takes the
// focus away so a field being typed commits before a search, three optional action buttons for
// derived screens, and title-click sorting of a result grid through the query's marker lines.
#pragma once

#include "framework/forms/C_Form5.h"

namespace framework {

class DataGrid;

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT

  public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QWidget* ToolButton1;
    ToolBarButton* B_Localiza;
    ToolBarButton* b_detalhe;
    ToolBarButton* b_imprime;
    ToolBarButton* b_grafico;

    // Re-sorts `Grid` by the field of its column `Column`, ascending. A failure to run the new
    // text reaches the error handler; the text keeps the new ordering.
    void CliqueTitulo(DataGrid& Grid, int Column);

  protected:
    // Derived screens call this first in their own search, then search.
    virtual void B_LocalizaClick();
};

}  // namespace framework
