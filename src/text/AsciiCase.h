// Letter case of the ASCII letters only, whatever the process's locale: SQL keywords, type and
// role names, search words of the case modes. Accented letters stay as written; the dialect's
// UPPER and LOWER, which map every letter as Oracle does, are oracle::ToUpper/ToLower.
#pragma once

#include <string>
#include <string_view>

namespace text {

std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);
// Whether `a` and `b` are the same text but for the case of ASCII letters: keys, field and
// database names.
bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace text
