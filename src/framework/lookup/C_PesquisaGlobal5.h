// TF_PesquisaGlobal5: the current lookup dialog. Lists the rows of a caller's SELECT, lets the
// user filter them by one column and re-sort them by a title click, and hands back one column of
// the picked row. A search that finds exactly one row picks it at once.
#pragma once

#include "framework/lookup/WordSearchLookup.h"

namespace framework {

class TF_PesquisaGlobal5 : public WordSearchLookup {
    Q_OBJECT

  public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    QAction* Localizar1;

    // Shows the rows of `SQL` modally and returns column `ResultField` (1-based) of the accepted
    // row, or Null when cancelled. `DefaultField` (1-based, a ROWID column counted) and
    // `DefaultOperator` preselect the search; `OrderField`, when given, orders the first list.
    db::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                     pgStyle Style, const std::string& OrderField);

    // The comparison of a filter line for an operator and a value.
    std::string Predicado(const std::string& operador, const std::string& valor) const;

    // The search: the list filtered by the panel; one row accepts, two or more end the action
    // on the first row.
    void B_LocalizaClick();

  protected:
    void Pesquisar1Click() override { B_LocalizaClick(); }
    void FormShow() override;
    void ShowSearch(bool show) override;
    bool HidesRowId() const override { return true; }
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

}  // namespace framework
