// What every lookup dialog shares: the tool-bar frame with "&OK" and "&Cancela", the menus whose
// shortcuts route Enter, Esc and F3, the query on "Data_Base", the grid over it, the show
// handler run once the dialog is up, and the row count that ends a search.
#pragma once

#include <QDialog>
#include <QMenu>
#include <QPoint>
#include <optional>

#include "database/core/Query.h"
#include "framework/core/ContextMenus.h"
#include "framework/grid/DataGrid.h"
#include "framework/toolbar/ToolBarFrame.h"

class QVBoxLayout;

namespace framework {

class SearchPanel;

class LookupDialog : public QDialog {
    Q_OBJECT

  public:
    db::Query Query{"Data_Base"};

  protected:
    // `searchCaption` is the caption of the F3 item Pesquisar1.
    LookupDialog(QWidget* parent, const QString& name, const QString& searchCaption);

    // The work area under the tool bar, top to bottom.
    QVBoxLayout* Body() const { return body_; }
    ToolBarFrame& ToolBarStrip() { return frame_; }
    ContextMenus& Menus() { return *menus_; }
    // The grid the dialog picks from; a generation sets it up once.
    void SetGrid(DataGrid* grid);
    DataGrid& Grid() const { return *grid_; }
    // Adds the tool bar's "&Localizar" (disabled until a word is typed) and the hidden "&Tabela".
    void AddLocalizaButtons(SearchPanel& panel);

    void B_OKClick();
    void B_CancelaClick();
    // The search of the generation; F3 runs it even when its button is disabled.
    virtual void Pesquisar1Click() = 0;
    // The search, then the focus to the grid (a search that ends silently keeps it where it is).
    void Localizar1Click();
    // A double click in the grid: acts as a click on "&OK".
    virtual void GridDoubleClick() { B_OKClick(); }
    virtual void FormShow() = 0;

    // A search's row count: exactly one row accepts the dialog with it; two or more make the first
    // row current and end the action silently.
    void AcceptSingleRow();

    void showEvent(QShowEvent* event) override;
    // The dialog's keys belong to its menus, not to QDialog's default-button handling.
    void keyPressEvent(QKeyEvent* event) override;

    // The current generation opens where it was designed to; the earlier ones centred.
    static constexpr QPoint kDesignedPosition{192, 120};
    std::optional<QPoint> designedPosition_;

    QVBoxLayout* layout_;
    ToolBarFrame frame_;
    ContextMenus* menus_;
    QVBoxLayout* body_;
    DataGrid* grid_ = nullptr;

  public:
    // Components, named as the windows name them.
    QWidget* const Panel_ToolBar;
    QWidget* const Panel_TopToolBar;
    QWidget* const Bevel_Panel;
    ToolBarButton* B_OK;
    ToolBarButton* B_Cancela;
    QWidget* ToolButton2;
    QWidget* Panel2;
    ToolBarButton* B_Localiza = nullptr;
    ToolBarButton* B_Tabela = nullptr;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    // The search flag: 1 when the opening uses the word search, 0 otherwise.
    int Tag = 0;
};

}  // namespace framework
