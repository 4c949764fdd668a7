// What the ERP's windows did with their focused control before a button's action: take the
// focus away so that the field's exit handler validates it first.
#pragma once

class QWidget;

namespace framework {

// Takes the focus from `window`'s focused control, which runs its exit handler. When that
// handler fails (its error already shown), the caller's action stops silently (EAbort).
void ClearActiveControl(QWidget& window);

}  // namespace framework
