// The consultation screen's buttons, their menu items, and title-click sorting.
#include "framework/forms/C_Consult_Form5.h"

#include "framework/core/WaitCursor.h"
#include "framework/forms/ActiveControl.h"
#include "framework/grid/DataGrid.h"
#include "framework/sql/SqlSections.h"

namespace framework {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowTitle(QStringLiteral("F_Consult_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));

    ToolBarFrame& bar = ToolBarStrip();
    ToolButton1 = bar.AddDivider(QStringLiteral("ToolButton1"));
    B_Localiza = bar.AddButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                               QStringLiteral("Localiza um registro"), Glyph::Search);
    b_detalhe =
        bar.AddButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                      QStringLiteral("Exibir detalhes do item selecionado"), Glyph::Details);
    b_imprime = bar.AddButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir os dados da consulta"), Glyph::Print);
    b_grafico = bar.AddButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                              QStringLiteral("Exibir o gráfico da consulta"), Glyph::Chart);
    b_grafico->hide();
    GuardedConnect(B_Localiza, &QToolButton::clicked, this, [this](bool) { B_LocalizaClick(); });

    AddMenuItem(B_Localiza, QStringLiteral("Localiza1"), QKeySequence(Qt::Key_F3));
    AddMenuItem(b_detalhe, QStringLiteral("Detalhe1"), QKeySequence(Qt::CTRL | Qt::Key_D));
    AddMenuItem(b_imprime, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P));
    AddMenuItem(b_grafico, QStringLiteral("Grafico1"), QKeySequence(Qt::CTRL | Qt::Key_G));
}

void TF_Consult_Form5::B_LocalizaClick() {
    // Leaving the field commits its text and runs its exit handler before the search.
    ClearActiveControl(*this);
}

void TF_Consult_Form5::CliqueTitulo(DataGrid& Grid, int Column) {
    WaitCursor waiting;
    const db::Field* field = Grid.ColumnField(Column);
    if (!field) {
        return;
    }
    const std::string fieldName = field->FieldName();
    SetOrdering(Grid.DataSet().SQL(), fieldName);
    Grid.OpenDataSet();
}

}  // namespace framework
