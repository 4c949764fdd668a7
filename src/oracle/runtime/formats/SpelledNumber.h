// Whole numbers written out in English, as the SP and SPTH suffixes of date elements write them
// (Oracle spells in English whatever the date language): 2024 is TWO THOUSAND TWENTY-FOUR, its
// ordinal TWO THOUSAND TWENTY-FOURTH.
#pragma once

#include <string>

namespace oracle {

// Upper-case words for 0 <= value < 10^12.
std::string SpelledNumber(long long value, bool ordinal);

}  // namespace oracle
