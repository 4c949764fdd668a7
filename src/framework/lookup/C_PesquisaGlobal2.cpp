// The second-generation lookup dialog: its panel button, its panel-wide Enter, its focus on show.
#include "framework/lookup/C_PesquisaGlobal2.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "framework/core/Guard.h"

namespace framework {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : WordSearchLookup(parent, QStringLiteral("F_PesquisaGlobal2"), QStringLiteral("&Pesquisar"),
                       kOperators2) {
    B_Pesquisa = new ToolBarButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"),
                                   QString(), Glyph::Search, Panel1);
    Panel1->WordRow()->addWidget(B_Pesquisa);
    GuardedConnect(B_Pesquisa, &QToolButton::clicked, this, [this](bool) { B_PesquisaClick(); });
    Localizar1 = ContextMenus::AddItem(PopupMenu2, QStringLiteral("Localizar1"),
                                       QStringLiteral("&Localizar"), QKeySequence(Qt::Key_Return));
    GuardedConnect(Localizar1, &QAction::triggered, this, [this](bool) { Localizar1Click(); });
    Menus().Attach(Panel1, PopupMenu2);
}

db::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField,
                                     int DefaultOperator, pgStyle Style) {
    return OpenList(SQL, ResultField, DefaultField, DefaultOperator, Style, std::string());
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    RunSearch();
}

void TF_PesquisaGlobal2::ShowSearch(bool show) {
    Panel1->setVisible(show);
    Pesquisar1->setEnabled(show);
}

void TF_PesquisaGlobal2::FormShow() {
    if (!Panel1->isHidden()) {
        Panel1->Word_Search->setFocus();
        Panel1->Word_Search->deselect();
    }
}

}  // namespace framework
