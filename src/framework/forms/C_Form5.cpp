// The single-purpose screen: close button and Esc, Enter as Tab, life-cycle hooks.
#include "framework/forms/C_Form5.h"

#include <QCloseEvent>

namespace framework {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    B_Sair = ToolBarStrip().AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                      QStringLiteral("Fechar a tela"), Glyph::Exit);
    GuardedConnect(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = ContextMenus::AddItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                  QKeySequence(Qt::Key_Escape));
    GuardedConnect(Sair1, &QAction::triggered, this, [this](bool) { Sair1Click(); });
    Menus().Attach(this, PopupMenu3);
    Menus().KeyPreview = [this](QKeyEvent& key) { return FormKeyPress(key); };
}

void TF_Single_Form5::RunCreate() {
    if (!created_) {
        created_ = true;
        Guarded([this] { FormCreate(); });
    }
}

void TF_Single_Form5::Release() {
    Guarded([this] { FormDestroy(); });
    delete this;
}

QAction* TF_Single_Form5::AddMenuItem(ToolBarButton* button, const QString& name,
                                      const QKeySequence& shortcut) {
    QAction* item = ContextMenus::AddItem(PopupMenu3, name, button->text(), shortcut);
    connect(item, &QAction::triggered, button, &QToolButton::click);
    button->LinkMenuItem(item);
    return item;
}

// The platform let pending window messages run here so that a caller's window repainted before
// a slow creation. Qt repaints from its own loop, and a nested loop inside a creation could hand
// queued deletions to half-built objects, so creation does nothing of its own.
void TF_Single_Form5::FormCreate() {}

void TF_Single_Form5::FormShow() {}

void TF_Single_Form5::FormDestroy() {}

void TF_Single_Form5::FormCloseQuery(bool&) {}

bool TF_Single_Form5::FormKeyPress(QKeyEvent& Key) {
    return EnterMovesToNextField(Key);
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::Sair1Click() {
    B_SairClick();
}

void TF_Single_Form5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (!event->spontaneous()) {
        RunCreate();
        Guarded([this] { FormShow(); });
    }
}

void TF_Single_Form5::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    if (!Guarded([&] { FormCloseQuery(canClose); })) {
        canClose = false;
    }
    if (canClose) {
        TF_Global_Form5::closeEvent(event);
    } else {
        event->ignore();
    }
}

}  // namespace framework
