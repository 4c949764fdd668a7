// English month names, as Oracle writes and reads them under its default date language.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace oracle {

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
inline constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// MONTH pads every name to this width unless FM is on.
inline constexpr std::size_t kLongestMonthName = 9;

}  // namespace oracle
