// The application-wide exception handler: where every exception that escapes an event handler
// ends up. Until the module installs its error dialog, a plain error message box shows it.
// While a handler is installed, the application object offers it to the host that shares the
// application (property "velqaExceptionHandler", a `void (*)(const char* message)` held as a
// quintptr), so that an error of the host's own reaches the same dialog.
#pragma once

#include <exception>
#include <functional>

namespace framework {

using ExceptionHandler = std::function<void(const std::exception&)>;

// Installs `handler`; an empty handler puts back the plain message box and withdraws the offer
// to the host.
void SetExceptionHandler(ExceptionHandler handler);
// Passes `e` to the installed handler; with none installed, to the one another copy of the
// framework offers on the application object (a host's screens reach the module's error dialog
// so), else to the plain message box. A silent stop (EAbort) never reaches a handler. Whatever
// the handler itself throws is shown by the plain message box instead of escaping.
void HandleException(const std::exception& e);

}  // namespace framework
