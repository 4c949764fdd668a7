// Module-wide format settings: decimal and thousands separators and the short date format.
// Taken from the system locale at start; the module then sets the short date to dd/mm/yyyy.
#pragma once

#include <string>

namespace db {

struct FormatSettings {
    char decimalSeparator = '.';
    char thousandSeparator = ',';
    char dateSeparator = '/';
    std::string shortDateFormat = "dd/mm/yyyy";
    std::string longTimeFormat = "hh:nn:ss";

    // The settings of the process's locale (LC_NUMERIC from the environment), read without
    // changing the process-wide C locale, which belongs to the host.
    static FormatSettings FromSystemLocale();
};

// The settings the module's conversions use. Tests set them explicitly.
FormatSettings& Formats();

}  // namespace db
