// UPPER and LOWER as an Oracle database in a Unicode character set applies them to the letters a
// Brazilian ERP meets: ASCII, the Latin-1 letters (ç/Ç, ã/Ã, é/É, ...) and the Windows-1252
// extras (š/Š, œ/Œ, ž/Ž, ÿ/Ÿ). Other characters pass through unchanged; ß has no one-letter
// capital and stays.
#pragma once

#include <string>
#include <string_view>

namespace oracle {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// INITCAP: the first letter of each word upper case, the others lower case; words are delimited
// by anything that is not a letter or a digit.
std::string InitCap(std::string_view text);

}  // namespace oracle
