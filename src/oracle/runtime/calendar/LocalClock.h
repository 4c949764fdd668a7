// The local wall clock that SYSDATE and the defaults of TO_DATE (current year and month, the RR
// century) read. An application that reads its clock through a service of its own routes it here;
// tests pin it.
#pragma once

#include "oracle/runtime/calendar/DateTime.h"

namespace oracle {

using LocalClockSource = DateTimeParts (*)();

DateTimeParts CurrentLocalTime();
// nullptr restores the system clock.
void SetLocalClock(LocalClockSource source);

}  // namespace oracle
