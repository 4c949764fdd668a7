// The one guard around every event handler: Qt must never see an exception. A silent stop is
// swallowed; everything else goes to the application's exception handler.
#pragma once

#include <QObject>
#include <stdexcept>
#include <utility>

#include "framework/core/ApplicationExceptions.h"
#include "framework/core/EAbort.h"

namespace framework {

// How many guarded handlers ended by an exception, silent stops included. Code that sets off
// handlers indirectly (taking the focus runs a field's exit handler) tells by it whether one of
// them failed.
inline unsigned& FailedHandlers() {
    static unsigned count = 0;
    return count;
}

// Runs `handler`; returns false when it ended by an exception (a silent stop included).
template <typename Handler>
bool Guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        HandleException(e);
    } catch (...) {
        HandleException(std::runtime_error("Unknown error"));
    }
    ++FailedHandlers();
    return false;
}

// Connects a signal to a handler that runs under the guard.
template <typename Sender, typename Signal, typename Context, typename Handler>
auto GuardedConnect(Sender* sender, Signal signal, Context* context, Handler handler) {
    return QObject::connect(sender, signal, context, [handler](auto&&... args) {
        Guarded([&] { handler(std::forward<decltype(args)>(args)...); });
    });
}

}  // namespace framework
