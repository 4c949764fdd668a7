// What a session's NLS_DATE_LANGUAGE and NLS_TERRITORY change in dates: the names of months and
// days, and the day a week starts on (TO_CHAR's D, TRUNC and ROUND by D, DY and DAY). The two
// languages and territories a Brazilian ERP's clients use are known: AMERICAN and AMERICA
// (Oracle's client defaults) and BRAZILIAN PORTUGUESE and BRAZIL.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace oracle {

enum class DateLanguage { American, BrazilianPortuguese };
enum class Territory { America, Brazil };

// Names in upper case, as Oracle writes MONTH and DAY; days start on Sunday.
struct CalendarNames {
    std::array<std::string_view, 12> months;
    std::array<std::string_view, 12> monthAbbreviations;
    std::array<std::string_view, 7> days;
    std::array<std::string_view, 7> dayAbbreviations;
};

struct DateLocale {
    DateLanguage language = DateLanguage::American;
    Territory territory = Territory::America;

    bool operator==(const DateLocale&) const = default;

    const CalendarNames& Names() const;
    // The weekday (0 Sunday ... 6 Saturday) a week starts on in the territory.
    int FirstWeekday() const;
};

// The setting as Oracle names it (letter case aside); nullopt for one this layer does not know.
std::optional<DateLanguage> DateLanguageNamed(std::string_view name);
std::optional<Territory> TerritoryNamed(std::string_view name);
std::string_view NameOf(DateLanguage language);
std::string_view NameOf(Territory territory);

// The weekday of a day count (0 Sunday ... 6 Saturday).
int Weekday(double dayCount);

}  // namespace oracle
