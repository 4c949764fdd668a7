// The NLS settings the formats are applied with: decimal and group characters, the default date
// format, the date language and territory. The session stores them per connection
// (runtime/session/Nls); the formats only read them.
#pragma once

#include <string>

#include "oracle/runtime/calendar/DateLocale.h"

namespace oracle {

struct NlsSettings {
    char decimal = '.';  // Oracle's default NLS_NUMERIC_CHARACTERS '.,'
    char group = ',';
    std::string dateFormat = "DD-MON-RR";  // Oracle's default NLS_DATE_FORMAT
    // NLS_DATE_LANGUAGE and NLS_TERRITORY; a client that sets neither gets AMERICAN, AMERICA.
    DateLocale dateLocale = {};

    bool operator==(const NlsSettings&) const = default;
};

}  // namespace oracle
