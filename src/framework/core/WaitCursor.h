// The waiting-for-database cursor: for the length of a scope, restored however the scope ends (a
// thrown error or a silent stop included), and while a statement waits for another session's
// lock.
#pragma once

#include <QApplication>
#include <QCursor>

namespace framework {

class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// For the database engine: true shows the cursor while a statement waits for a lock; false, or
// at the latest the application's return to its event loop, takes it away again (the engine
// cannot tell when a statement that is not its own got the lock).
void ShowLockWait(bool waiting) noexcept;

}  // namespace framework
