// TF_Global_Form5: the empty tool-bar frame of the ERP's screens, a dialog-face window with the
// white tool-bar strip at its top and a work area below it. It has no behaviour of its own.
#pragma once

#include <QDialog>

#include "framework/core/ContextMenus.h"
#include "framework/toolbar/ToolBarFrame.h"

class QVBoxLayout;

namespace framework {

class TF_Global_Form5 : public QDialog {
    Q_OBJECT

  public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    // Where a derived screen lays out its own controls.
    QWidget* ClientArea() const { return clientArea_; }
    ToolBarFrame& ToolBarStrip() { return frame_; }
    ContextMenus& Menus() { return *menus_; }

  protected:
    // Enter moves to the next control as Tab would, except in a data grid (its selected column
    // moves right, wrapping to the first of the row, and the grid still gets the Enter) and in
    // a multi-line text box (which takes it as a new line). True when the key was consumed.
    bool EnterMovesToNextField(QKeyEvent& key);

    // The window's keys belong to its menus and key preview, not to the dialog's default
    // buttons: Esc and Enter are left to them.
    void keyPressEvent(QKeyEvent* event) override;
    // Opens centred on the screen.
    void showEvent(QShowEvent* event) override;

  private:
    QVBoxLayout* layout_;
    ToolBarFrame frame_;
    ContextMenus* menus_;
    QWidget* clientArea_;

  public:
    QWidget* const Panel_ToolBar;
    QWidget* const Panel_TopToolBar;
    QWidget* const ToolBar1;
    QWidget* const Bevel_Panel;
};

}  // namespace framework
