// The lookup dialogs' common frame, menus, show handler and row count.
#include "framework/lookup/LookupDialog.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QShowEvent>

#include "framework/core/Guard.h"
#include "framework/forms/WindowPlacement.h"
#include "framework/lookup/SearchPanel.h"
#include "framework/toolbar/FormFont.h"

namespace framework {

LookupDialog::LookupDialog(QWidget* parent, const QString& name, const QString& searchCaption)
    : QDialog(parent),
      layout_(new QVBoxLayout(this)),
      frame_(this, layout_, QStringLiteral("ToolBar2"), QString()),
      menus_(new ContextMenus(this)),
      body_(new QVBoxLayout),
      Panel_ToolBar(frame_.Panel_ToolBar),
      Panel_TopToolBar(frame_.Panel_TopToolBar),
      Bevel_Panel(frame_.Bevel_Panel) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Pesquisa "));
    setFont(FormFont());
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    layout_->addLayout(body_, 1);

    B_OK = frame_.AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), Glyph::Ok);
    B_Cancela = frame_.AddButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(),
                                 Glyph::Cancel);
    ToolButton2 = frame_.AddDivider(QStringLiteral("ToolButton2"));
    Panel2 = frame_.AddSpacer(QStringLiteral("Panel2"));
    GuardedConnect(B_OK, &QToolButton::clicked, this, [this](bool) { B_OKClick(); });
    GuardedConnect(B_Cancela, &QToolButton::clicked, this, [this](bool) { B_CancelaClick(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = ContextMenus::AddItem(PopupMenu1, QStringLiteral("Pesquisar1"), searchCaption,
                                       QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    OK1 = ContextMenus::AddItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"),
                                QKeySequence(Qt::Key_Return));
    Cancela1 = ContextMenus::AddItem(PopupMenu1, QStringLiteral("Cancela1"),
                                     QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape));
    GuardedConnect(Pesquisar1, &QAction::triggered, this, [this](bool) { Pesquisar1Click(); });
    GuardedConnect(OK1, &QAction::triggered, this, [this](bool) { B_OKClick(); });
    GuardedConnect(Cancela1, &QAction::triggered, this, [this](bool) { B_CancelaClick(); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
}

void LookupDialog::SetGrid(DataGrid* grid) {
    grid_ = grid;
    GuardedConnect(grid, &QAbstractItemView::doubleClicked, this,
                   [this](const QModelIndex&) { GridDoubleClick(); });
}

void LookupDialog::AddLocalizaButtons(SearchPanel& panel) {
    B_Localiza = frame_.AddButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                  QStringLiteral("Localiza um registro"), Glyph::Search);
    B_Localiza->setEnabled(false);
    B_Tabela = frame_.AddButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString(),
                                Glyph::Table);
    B_Tabela->hide();
    GuardedConnect(B_Localiza, &QToolButton::clicked, this, [this](bool) { Pesquisar1Click(); });
    // Word_SearchChange: searching needs a word.
    GuardedConnect(panel.Word_Search, &QLineEdit::textChanged, this,
                   [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
}

void LookupDialog::B_OKClick() {
    accept();
}

void LookupDialog::B_CancelaClick() {
    reject();
}

void LookupDialog::Localizar1Click() {
    Pesquisar1Click();
    grid_->setFocus();
}

void LookupDialog::AcceptSingleRow() {
    if (Query.IsEmpty()) {
        return;
    }
    Query.First();
    Query.Next();
    if (!Query.Eof()) {
        Query.First();
        grid_->ShowCurrentRow();
        throw EAbort();
    }
    B_OKClick();
}

void LookupDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        if (designedPosition_) {
            PlaceAt(*this, *designedPosition_);
        } else {
            PlaceCentred(*this);
        }
    }
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    // Run once the dialog is up, so that a show handler which accepts at once ends the modal loop
    // instead of closing a window still being shown.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible()) {
                Guarded([this] { FormShow(); });
            }
        },
        Qt::QueuedConnection);
}

void LookupDialog::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

}  // namespace framework
