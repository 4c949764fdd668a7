// Reads the locale's numeric punctuation through a std::locale object, never setlocale().
#include "database/core/FormatSettings.h"

#include <locale>

namespace db {

FormatSettings FormatSettings::FromSystemLocale() {
    FormatSettings s;
    try {
        const std::locale loc("");
        const auto& punct = std::use_facet<std::numpunct<char>>(loc);
        s.decimalSeparator = punct.decimal_point();
        s.thousandSeparator = punct.thousands_sep();
        if (s.thousandSeparator == '\0' || s.thousandSeparator == s.decimalSeparator) {
            s.thousandSeparator = s.decimalSeparator == ',' ? '.' : ',';
        }
    } catch (const std::runtime_error&) {
        // An unknown locale name in the environment leaves the defaults.
    }
    return s;
}

FormatSettings& Formats() {
    static FormatSettings settings = FormatSettings::FromSystemLocale();
    return settings;
}

}  // namespace db
