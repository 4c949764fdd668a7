// The context menus of a window's controls and the routing of their shortcuts. A key acts on the
// first enabled item carrying it in the focused control's own menu, then in the menus of its
// parents up to the window, wherever the focus is; the control then never sees the key. Items
// show their shortcut in the menu, but Qt's own shortcut map never fires them.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace framework {

class ContextMenus : public QObject {
    Q_OBJECT

  public:
    explicit ContextMenus(QWidget* window);
    ~ContextMenus() override;

    // Gives `widget` the context menu `menu` (several widgets may share one).
    void Attach(QWidget* widget, QMenu* menu);
    // Adds an item to `menu` whose shortcut the routing honours.
    static QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                            const QKeySequence& shortcut);

    // Sees every key press in the window that no menu item took, before the focused control does
    // (the window's key preview); returns true when it consumed the key.
    std::function<bool(QKeyEvent&)> KeyPreview;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool RouteShortcut(QWidget* focus, const QKeyEvent& event);

    QWidget* window_;
    std::map<const QWidget*, std::vector<QMenu*>> menus_;
};

}  // namespace framework
