// The waiting-for-database cursor for the length of a scope: restored however the scope ends,
// a thrown error or a silent stop included.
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

}  // namespace framework
