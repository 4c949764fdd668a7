// The installed handler, and the plain message box that stands in before and behind it.
#include "framework/core/ApplicationExceptions.h"

#include <QCoreApplication>
#include <QVariant>
#include <stdexcept>

#include "framework/core/EAbort.h"
#include "framework/dialogs/DialogService.h"
#include "wording/DatabaseMessages.h"

namespace framework {
namespace {

ExceptionHandler& Installed() {
    static ExceptionHandler handler;
    return handler;
}

void ShowPlain(const std::exception& e) noexcept {
    try {
        Dialogs().Message(MessageType::Error, wording::UserMessage(e), Buttons::Ok);
    } catch (...) {
        // Nothing is left to show the error with; it must not reach the toolkit.
    }
}

// What the host calls with the message of an error of its own.
void HandleHostError(const char* message) noexcept {
    HandleException(std::runtime_error(message != nullptr ? message : ""));
}

constexpr const char* kHostProperty = "velqaExceptionHandler";

}  // namespace

void SetExceptionHandler(ExceptionHandler handler) {
    Installed() = std::move(handler);
    if (auto* app = QCoreApplication::instance()) {
        app->setProperty(kHostProperty,
                         Installed()
                             ? QVariant::fromValue(reinterpret_cast<quintptr>(&HandleHostError))
                             : QVariant());
    }
}

void HandleException(const std::exception& e) {
    if (dynamic_cast<const EAbort*>(&e)) {
        return;
    }
    if (!Installed()) {
        // A host sharing the application with the module: its screens' errors go to the
        // handler the module offers there.
        using Offered = void (*)(const char*);
        const QVariant offered = QCoreApplication::instance()
                                     ? QCoreApplication::instance()->property(kHostProperty)
                                     : QVariant();
        if (offered.isValid()) {
            reinterpret_cast<Offered>(offered.value<quintptr>())(wording::UserMessage(e).c_str());
        } else {
            ShowPlain(e);
        }
        return;
    }
    try {
        Installed()(e);
    } catch (const EAbort&) {
    } catch (const std::exception& inner) {
        ShowPlain(inner);
    } catch (...) {
        ShowPlain(std::runtime_error("Unknown error"));
    }
}

}  // namespace framework
