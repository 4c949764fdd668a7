// Signal handlers of velqa-export; async-signal-safe calls only.
#include "Interruption.h"

#include <signal.h>
#include <unistd.h>

#include "files/AtomicFile.h"

namespace {

void RemoveTemporaryAndEnd(int signal) {
    const char* pending = files::PendingTemporaryName();
    if (pending[0] != '\0') {
        unlink(pending);
    }
    // Ends by the same signal, so that the parent sees how the export ended.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

}  // namespace

void InstallInterruptionHandlers() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);

    struct sigaction handler {};
    handler.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&handler.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaddset(&handler.sa_mask, s);
    }
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaction(s, &handler, nullptr);
    }
}
