// The current lookup dialog: its tool-bar search, its menus, its focus on show.
#include "framework/lookup/C_PesquisaGlobal5.h"

#include <QLineEdit>

#include "framework/core/Guard.h"
#include "framework/sql/WordSearch.h"

namespace framework {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : WordSearchLookup(parent, QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("&Localizar"),
                       kOperators) {
    designedPosition_ = kDesignedPosition;
    AddLocalizaButtons(*Panel1);
    Localizar1 = ContextMenus::AddItem(PopupMenu2, QStringLiteral("Localizar1"),
                                       QStringLiteral("Localizar"), QKeySequence(Qt::Key_Return));
    GuardedConnect(Localizar1, &QAction::triggered, this, [this](bool) { Localizar1Click(); });
    Menus().Attach(Panel1->Word_Search, PopupMenu2);
}

db::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField,
                                     int DefaultOperator, pgStyle Style,
                                     const std::string& OrderField) {
    return OpenList(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

std::string TF_PesquisaGlobal5::Predicado(const std::string& operador,
                                          const std::string& valor) const {
    return framework::Predicado(operador, valor);
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    RunSearch();
    AcceptSingleRow();
}

void TF_PesquisaGlobal5::ShowSearch(bool show) {
    B_Localiza->setVisible(show);
    Panel1->setVisible(show);
    Pesquisar1->setEnabled(show);
}

void TF_PesquisaGlobal5::FormShow() {
    if (Tag == 1) {
        Panel1->Word_Search->setFocus();
        Panel1->Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

}  // namespace framework
