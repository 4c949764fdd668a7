// Shortcut routing through an application event filter: it sees a key press before the focused
// control, as the platform's menus did.
#include "framework/core/ContextMenus.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>

#include "framework/core/Guard.h"

namespace framework {
namespace {

// The keypad's Enter is the same key as Return for the shortcuts.
QKeySequence Normalised(QKeyCombination key) {
    Qt::Key code = key.key();
    if (code == Qt::Key_Enter) {
        code = Qt::Key_Return;
    }
    return QKeySequence(QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, code));
}

}  // namespace

ContextMenus::ContextMenus(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

ContextMenus::~ContextMenus() {
    if (qApp) {  // the application object may have gone first, at process exit
        qApp->removeEventFilter(this);
    }
}

void ContextMenus::Attach(QWidget* widget, QMenu* menu) {
    menus_[widget].push_back(menu);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    GuardedConnect(widget, &QWidget::customContextMenuRequested, this,
                   [menu](const QPoint&) { menu->popup(QCursor::pos()); });
    connect(widget, &QObject::destroyed, this, [this, widget] { menus_.erase(widget); });
}

QAction* ContextMenus::AddItem(QMenu* menu, const QString& name, const QString& caption,
                               const QKeySequence& shortcut) {
    auto* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // A closed context menu is attached to no widget, so this context never matches: the
    // routing below is the only way the key reaches the item.
    item->setShortcutContext(Qt::WidgetShortcut);
    return item;
}

bool ContextMenus::RouteShortcut(QWidget* focus, const QKeyEvent& event) {
    const QKeySequence key = Normalised(event.keyCombination());
    for (QWidget* w = focus; w; w = w == window_ ? nullptr : w->parentWidget()) {
        const auto found = menus_.find(w);
        if (found == menus_.end()) {
            continue;
        }
        for (QMenu* menu : found->second) {
            for (QAction* item : menu->actions()) {
                if (item->isEnabled() && item->isVisible() && !item->shortcut().isEmpty() &&
                    Normalised(item->shortcut()[0]) == key) {
                    item->trigger();
                    return true;
                }
            }
        }
    }
    return false;
}

bool ContextMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    // Only the first delivery counts: to the focus widget, or to the window when none has it.
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus ? focus : static_cast<QWidget*>(watched);
    if (watched != target || target->window() != window_) {
        return false;
    }
    bool consumed = false;
    Guarded([&] {
        auto& key = static_cast<QKeyEvent&>(*event);
        consumed = RouteShortcut(target, key) || (KeyPreview && KeyPreview(key));
    });
    return consumed;
}

}  // namespace framework
