// Placing a window on the screen the user works on: that of the active window, else the primary.
#include "framework/forms/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace framework {
namespace {

QRect AvailableArea(const QWidget& window) {
    const QWidget* active = QApplication::activeWindow();
    QScreen* screen = active && active != &window ? active->screen() : window.screen();
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void MoveInside(QWidget& window, const QRect& area, QPoint topLeft) {
    const QSize size = window.frameGeometry().size();
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height())));
    window.move(topLeft);
}

}  // namespace

void PlaceCentred(QWidget& window) {
    const QRect area = AvailableArea(window);
    const QSize size = window.frameGeometry().size();
    MoveInside(window, area,
               area.topLeft() +
                   QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2));
}

void PlaceAt(QWidget& window, QPoint designed) {
    const QRect area = AvailableArea(window);
    MoveInside(window, area, area.topLeft() + designed);
}

}  // namespace framework
