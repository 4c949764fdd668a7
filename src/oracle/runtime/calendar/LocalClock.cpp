// The system's local time in whole seconds, unless a source was installed.
#include "oracle/runtime/calendar/LocalClock.h"

#include <atomic>
#include <ctime>

namespace oracle {
namespace {

DateTimeParts SystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTimeParts{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::atomic<LocalClockSource> installedSource{nullptr};

}  // namespace

DateTimeParts CurrentLocalTime() {
    const LocalClockSource source = installedSource.load();
    return source != nullptr ? source() : SystemLocalTime();
}

void SetLocalClock(LocalClockSource source) {
    installedSource.store(source);
}

}  // namespace oracle
