// The lock-wait cursor, shown at most once at a time.
#include "framework/core/WaitCursor.h"

#include <QTimer>

namespace framework {

void ShowLockWait(bool waiting) noexcept {
    static bool shown = false;
    if (waiting == shown || QCoreApplication::instance() == nullptr) {
        return;
    }
    shown = waiting;
    if (waiting) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        QTimer::singleShot(0, qApp, [] { ShowLockWait(false); });
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace framework
