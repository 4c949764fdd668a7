// A focus change that runs exit handlers.
#include "framework/forms/ActiveControl.h"

#include <QWidget>

#include "framework/core/EAbort.h"
#include "framework/core/Guard.h"

namespace framework {

void ClearActiveControl(QWidget& window) {
    QWidget* focus = window.focusWidget();
    if (focus == nullptr) {
        return;
    }
    const unsigned failedBefore = FailedHandlers();
    focus->clearFocus();
    if (FailedHandlers() != failedBefore) {
        throw EAbort();
    }
}

}  // namespace framework
