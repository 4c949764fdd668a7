// Month and day names of the two date languages, and the first weekday of the two territories.
#include "oracle/runtime/calendar/DateLocale.h"

#include <cmath>
#include <string>

#include "oracle/runtime/CaseMapping.h"

namespace oracle {
namespace {

constexpr CalendarNames kAmerican = {
    {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
     "OCTOBER", "NOVEMBER", "DECEMBER"},
    {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
    {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
    {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"},
};

constexpr CalendarNames kBrazilianPortuguese = {
    {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO",
     "OUTUBRO", "NOVEMBRO", "DEZEMBRO"},
    {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"},
    {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA",
     "SÁBADO"},
    {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"},
};

template <class T>
struct Named {
    std::string_view name;
    T value;
};

constexpr std::array kLanguages = {
    Named<DateLanguage>{"AMERICAN", DateLanguage::American},
    Named<DateLanguage>{"BRAZILIAN PORTUGUESE", DateLanguage::BrazilianPortuguese},
};
constexpr std::array kTerritories = {
    Named<Territory>{"AMERICA", Territory::America},
    Named<Territory>{"BRAZIL", Territory::Brazil},
};

template <class T, std::size_t N>
std::optional<T> ValueNamed(const std::array<Named<T>, N>& list, std::string_view name) {
    const std::string upper = ToUpper(name);
    for (const auto& entry : list) {
        if (entry.name == upper) {
            return entry.value;
        }
    }
    return std::nullopt;
}

template <class T, std::size_t N>
std::string_view NameIn(const std::array<Named<T>, N>& list, T value) {
    for (const auto& entry : list) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

}  // namespace

const CalendarNames& DateLocale::Names() const {
    return language == DateLanguage::American ? kAmerican : kBrazilianPortuguese;
}

int DateLocale::FirstWeekday() const {
    // Both territories start the week on Sunday (TO_CHAR(d, 'D') is 1 on a Sunday).
    return 0;
}

std::optional<DateLanguage> DateLanguageNamed(std::string_view name) {
    return ValueNamed(kLanguages, name);
}

std::optional<Territory> TerritoryNamed(std::string_view name) {
    return ValueNamed(kTerritories, name);
}

std::string_view NameOf(DateLanguage language) {
    return NameIn(kLanguages, language);
}

std::string_view NameOf(Territory territory) {
    return NameIn(kTerritories, territory);
}

int Weekday(double dayCount) {
    // Day 0 (1899-12-30) was a Saturday; before it the whole days count toward zero (-1.25 is
    // 1899-12-29 06:00).
    const auto day = static_cast<long long>(std::trunc(dayCount));
    return static_cast<int>(((day + 6) % 7 + 7) % 7);
}

}  // namespace oracle
