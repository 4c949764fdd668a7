// Reading a datetime format model into items, and writing a date with it.
#include "oracle/runtime/formats/DateFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "oracle/runtime/CaseMapping.h"
#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/calendar/DateCalendar.h"
#include "oracle/runtime/formats/SpelledNumber.h"
#include "text/Utf8.h"

namespace oracle {
namespace {

using Element = DateFormat::Element;
using Suffix = DateFormat::Suffix;

// One row of the table Parse searches. Names must be in upper case, because only the model's text
// is folded before comparing. Unsupported rows carry Literal as a filler; they are listed so that
// Parse reports them by name and does not match a shorter element at their start, such as D in DL.
struct ElementName {
    std::string_view name;
    Element element;
    bool supported;
};

// Longest names first, so that the first prefix match is the longest one (MONTH before MON
// before MM, HH24 before HH, RRRR before RR).
constexpr std::array kElementNames = {
    ElementName{"SSSSS", Element::SecondOfDay, true},
    ElementName{"SYYYY", Element::SignedYear4, true},
    ElementName{"MONTH", Element::MonthName, true},
    ElementName{"Y,YYY", Element::YearWithComma, true},
    ElementName{"YYYY", Element::Year4, true},
    ElementName{"RRRR", Element::RoundYear4, true},
    ElementName{"HH24", Element::Hour24, true},
    ElementName{"HH12", Element::Hour12, true},
    ElementName{"IYYY", Element::IsoYear4, true},
    ElementName{"YEAR", Element::Literal, false},
    ElementName{"A.M.", Element::MeridianDotted, true},
    ElementName{"P.M.", Element::MeridianDotted, true},
    ElementName{"B.C.", Element::EraDotted, true},
    ElementName{"A.D.", Element::EraDotted, true},
    ElementName{"MON", Element::MonthAbbreviation, true},
    ElementName{"DDD", Element::DayOfYear, true},
    ElementName{"DAY", Element::DayName, true},
    ElementName{"YYY", Element::Year3, true},
    ElementName{"IYY", Element::IsoYear3, true},
    ElementName{"SCC", Element::SignedCentury, true},
    ElementName{"TZH", Element::Literal, false},
    ElementName{"TZM", Element::Literal, false},
    ElementName{"TZR", Element::Literal, false},
    ElementName{"TZD", Element::Literal, false},
    ElementName{"FM", Element::FillMode, true},
    ElementName{"FX", Element::ExactMode, true},
    ElementName{"MM", Element::Month, true},
    ElementName{"MI", Element::Minute, true},
    ElementName{"DD", Element::Day, true},
    ElementName{"DY", Element::DayAbbreviation, true},
    ElementName{"DL", Element::Literal, false},
    ElementName{"DS", Element::Literal, false},
    ElementName{"TS", Element::Literal, false},
    ElementName{"YY", Element::Year2, true},
    ElementName{"RR", Element::RoundYear2, true},
    ElementName{"HH", Element::Hour12, true},
    ElementName{"SS", Element::Second, true},
    ElementName{"AM", Element::Meridian, true},
    ElementName{"PM", Element::Meridian, true},
    ElementName{"AD", Element::Era, true},
    ElementName{"BC", Element::Era, true},
    ElementName{"CC", Element::Century, true},
    ElementName{"WW", Element::WeekOfYear, true},
    ElementName{"IW", Element::IsoWeek, true},
    ElementName{"IY", Element::IsoYear2, true},
    ElementName{"RM", Element::RomanMonth, true},
    ElementName{"FF", Element::Literal, false},
    ElementName{"EE", Element::Literal, false},
    ElementName{"D", Element::DayOfWeek, true},
    ElementName{"J", Element::Julian, true},
    ElementName{"Q", Element::Quarter, true},
    ElementName{"W", Element::WeekOfMonth, true},
    ElementName{"Y", Element::Year1, true},
    ElementName{"I", Element::IsoYear1, true},
    ElementName{"E", Element::Literal, false},
    ElementName{"X", Element::Literal, false},
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // `prefix` is compared as it stands, so it must be in upper case. The cast is needed
        // because std::toupper is undefined for negative char values, which bytes of UTF-8 text
        // can have.
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Looks at the first two characters only: MONTH is Upper, Month is Capitalized, and both month and
// mONTH are Lower. A single capital such as D counts as Upper. `written` must not be empty.
DateFormat::LetterCase CaseOf(std::string_view written) {
    const auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    if (isLower(written[0])) {
        return DateFormat::LetterCase::Lower;
    }
    return written.size() > 1 && isLower(written[1]) ? DateFormat::LetterCase::Capitalized
                                                     : DateFormat::LetterCase::Upper;
}

// A name in the letter case of its element: NAME, Name (each word capitalized) or name.
std::string InCase(std::string_view upperWord, DateFormat::LetterCase letterCase) {
    // The Upper branch returns the word unchanged, so names must arrive in upper case. Lower
    // leaves the switch for the shared return, which also gives the function a result on every
    // path.
    switch (letterCase) {
        case DateFormat::LetterCase::Upper:
            return std::string(upperWord);
        case DateFormat::LetterCase::Capitalized:
            return InitCap(upperWord);
        case DateFormat::LetterCase::Lower:
            break;
    }
    return ToLower(upperWord);
}

// A name padded with blanks to the longest of its list, as MONTH and DAY write it without FM.
template <std::size_t N>
std::string Padded(std::string name, const std::array<std::string_view, N>& list) {
    std::size_t longest = 0;
    for (auto n : list) {
        // Widths are counted in characters, not bytes, so names with accented letters line up in
        // UTF-8.
        longest = std::max(longest, text::CharacterCount(n));
    }
    // The min keeps the unsigned subtraction from wrapping if the name, after its change of case,
    // is longer than every entry of the list. With the English months MAY gets six blanks, to
    // match SEPTEMBER.
    name.append(longest - std::min(longest, text::CharacterCount(name)), ' ');
    return name;
}

// Decides whether Parse looks for a TH or SP suffix. A new element counts as a number by default,
// so one that writes text must be added to the list of cases.
bool IsNumberElement(Element e) {
    switch (e) {
        case Element::Literal:
        case Element::FillMode:
        case Element::ExactMode:
        case Element::DayName:
        case Element::DayAbbreviation:
        case Element::MonthAbbreviation:
        case Element::MonthName:
        case Element::RomanMonth:
        case Element::Era:
        case Element::EraDotted:
        case Element::Meridian:
        case Element::MeridianDotted:
            return false;
        default:
            return true;
    }
}

// The suffix written right after a number element, and how many characters it takes.
std::pair<DateFormat::Suffix, std::size_t> SuffixAt(std::string_view rest) {
    // The four-letter suffixes must be tried first. If SP came before SPTH, DDSPTH would be read
    // as DDSP and leave a TH, which matches no element and would make Parse throw.
    for (const auto& [name, suffix] :
         {std::pair{"SPTH", Suffix::SpelledOrdinal}, std::pair{"THSP", Suffix::SpelledOrdinal},
          std::pair{"SP", Suffix::Spelled}, std::pair{"TH", Suffix::Ordinal}}) {
        if (StartsWithIgnoringCase(rest, name)) {
            return {suffix, std::string_view(name).size()};
        }
    }
    return {Suffix::None, 0};
}

std::string OrdinalSuffix(long long value) {
    // 11, 12 and 13 take TH in spite of their last digit, and so do 111 to 113, hence the test on
    // the last two digits: 21 gives ST, 11 and 111 give TH.
    const long long lastTwo = value % 100;
    if (lastTwo >= 11 && lastTwo <= 13) {
        return "TH";
    }
    switch (value % 10) {
        case 1:
            return "ST";
        case 2:
            return "ND";
        case 3:
            return "RD";
        default:
            return "TH";
    }
}

// The characters a model may contain outside quotes and have copied as they are. Parse tests for
// them before element names, and any other character must begin an element or a quoted text.
bool IsPunctuation(char c) {
    return c == ' ' || c == '-' || c == '/' || c == ',' || c == '.' || c == ';' || c == ':';
}

// A year or century after its sign position: blank, as for every date of the Christian era.
std::string Signed(std::string digits, bool fillMode) {
    // SYYYY gives " 2024", and "2024" under FM. No minus sign is needed, because SplitDayCount
    // refuses years below 1.
    return fillMode ? digits : " " + digits;
}

std::string Number(long long value, int width, bool fillMode) {
    char buffer[24];
    // The width is a minimum filled with zeros, so longer values are not cut. Fill mode asks for
    // width 1, which means no padding: 7 at width 2 gives "07", or "7" under FM.
    std::snprintf(buffer, sizeof buffer, "%0*lld", fillMode ? 1 : width, value);
    return buffer;
}

// A number element's value with its suffix.
std::string NumberWithSuffix(long long value, int width, bool fillMode,
                             const DateFormat::Item& item) {
    switch (item.suffix) {
        case Suffix::None:
            return Number(value, width, fillMode);
        case Suffix::Ordinal:
            // The digits have no case, so the suffix brings its own: DDth writes 05th and DDTH
            // writes 05TH.
            return Number(value, width, fillMode) + InCase(OrdinalSuffix(value), item.suffixCase);
        case Suffix::Spelled:
            // Spelled numbers ignore the width and fill mode. Their case is in letterCase, where
            // Parse has stored the case of the element and suffix taken together.
            return InCase(SpelledNumber(value, false), item.letterCase);
        case Suffix::SpelledOrdinal:
            return InCase(SpelledNumber(value, true), item.letterCase);
    }
    return {};
}

}  // namespace

// Reads the model from left to right and turns each punctuation mark, quoted text or element into
// one item, with no separator needed between elements: HH24MISS becomes HH24, MI and SS. Format
// later walks the items in the same order.
DateFormat DateFormat::Parse(std::string_view model) {
    DateFormat format;
    std::size_t pos = 0;
    while (pos < model.size()) {
        const char c = model[pos];
        Item item;
        if (IsPunctuation(c)) {
            // The element is not set for literals here or in the quoted branch, so a new Item has
            // to start out as Element::Literal for Format to write its text.
            item.literal = std::string(1, c);
            ++pos;
        } else if (c == '"') {
            // The text runs to the next double quote; there is no way to escape one inside it. An
            // empty pair of quotes gives an item that writes nothing.
            const auto close = model.find('"', pos + 1);
            if (close == std::string_view::npos) {
                throw OracleError(std::string(ora::kDateFormatNotRecognized) +
                                  " (unterminated quoted text)");
            }
            item.literal = std::string(model.substr(pos + 1, close - pos - 1));
            item.quoted = true;
            pos = close + 1;
        } else {
            const std::string_view rest = model.substr(pos);
            const ElementName* match = nullptr;
            // The first hit is taken, which is right only while the table lists longer names
            // before the shorter names they begin with.
            for (const auto& candidate : kElementNames) {
                if (StartsWithIgnoringCase(rest, candidate.name)) {
                    match = &candidate;
                    break;
                }
            }
            if (match == nullptr) {
                throw OracleError(std::string(ora::kDateFormatNotRecognized) + " (at '" +
                                  std::string(rest) + "')");
            }
            const std::string_view written = rest.substr(0, match->name.size());
            if (!match->supported) {
                // Known but unsupported elements raise a different error from unknown text, with a
                // position counted from 1.
                throw UnsupportedError("date format element '" + std::string(written) +
                                       "' (position " + std::to_string(pos + 1) +
                                       ") is not supported");
            }
            item.element = match->element;
            item.letterCase = CaseOf(written);
            pos += match->name.size();
            // Only number elements look for a suffix. After a text element such as MONTH, a TH is
            // read as the start of the next element and refused.
            if (IsNumberElement(item.element)) {
                const auto [suffix, length] = SuffixAt(model.substr(pos));
                item.suffix = suffix;
                if (suffix == Suffix::Ordinal) {
                    // The suffix case is kept apart from the element's, because an ordinal is
                    // written as digits followed by its own letters.
                    item.suffixCase = CaseOf(model.substr(pos, length));
                } else if (suffix != Suffix::None) {
                    // Spelled words take the case of the element and its suffix as one word:
                    // DDSP is FIVE, Ddsp and Jsp are Five.
                    item.letterCase =
                        CaseOf(model.substr(pos - written.size(), written.size() + length));
                }
                // The position moves past the suffix only now, since the case checks above still
                // count from the end of the element's name.
                pos += length;
            }
        }
        format.items_.push_back(std::move(item));
    }
    return format;
}

// Writes the date by going once through the parsed items. The day count is split at the start, so
// all elements describe the same rounded second, and SplitDayCount throws for dates outside its
// years before anything is written.
std::string DateFormat::Format(double dayCount, const DateLocale& locale) const {
    const DateTimeParts parts = SplitDayCount(dayCount);
    const CalendarNames& names = locale.Names();
    // The 12-hour clock has no hour 0: 0 and 12 both become 12, and 13 becomes 1.
    const int hour12 = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
    // The weekday comes from the rounded parts and not from dayCount. A time less than half a
    // second before midnight rounds into the next day, and the weekday has to move along with the
    // date.
    const int weekday = Weekday(JoinDayCount(parts));
    // Starts off for each call and holds from an FM item up to the next one. The lambda below
    // captures it by reference, so it sees the state at the item being written.
    bool fillMode = false;
    std::string out;
    const auto number = [&](long long value, int width, const Item& item) {
        out += NumberWithSuffix(value, width, fillMode, item);
    };
    for (const Item& item : items_) {
        switch (item.element) {
            case Element::Literal:
                out += item.literal;
                break;
            case Element::FillMode:
                // A second FM switches padding back on: in FMDD FMMM the day is written without a
                // leading zero and the month with one.
                fillMode = !fillMode;
                break;
            // FX governs how strictly text is matched when a date is read, so it has no effect on
            // output.
            case Element::ExactMode:
                break;
            case Element::Day:
                number(parts.day, 2, item);
                break;
            case Element::DayOfWeek:
                // Counts from the locale's first day of the week, which gets number 1. Adding 7
                // keeps the difference from going negative: weekday 0 with first weekday 1 gives
                // (0 - 1 + 7) % 7 + 1 = 7.
                number((weekday - locale.FirstWeekday() + 7) % 7 + 1, 1, item);
                break;
            case Element::DayOfYear:
                number(DayOfYear(parts), 3, item);
                break;
            case Element::DayName: {
                // The weekday is used as a zero-based index into the names. The case is applied
                // before padding, so the width is measured on the text that is written.
                std::string name = InCase(names.days[weekday], item.letterCase);
                out += fillMode ? name : Padded(std::move(name), names.days);
                break;
            }
            case Element::DayAbbreviation:
                out += InCase(names.dayAbbreviations[weekday], item.letterCase);
                break;
            case Element::WeekOfMonth:
                // Weeks here are blocks of seven days from the first of the month, whatever
                // weekday that is: days 1 to 7 are week 1, day 8 starts week 2, and day 31 is in
                // week 5.
                number((parts.day - 1) / 7 + 1, 1, item);
                break;
            case Element::WeekOfYear:
                // Counted in the same way from January 1, so day 365 gives 364 / 7 + 1 = 53. This
                // differs from the ISO week below, which begins on a Monday.
                number((DayOfYear(parts) - 1) / 7 + 1, 2, item);
                break;
            case Element::IsoWeek:
                number(IsoWeek(parts), 2, item);
                break;
            case Element::Quarter:
                // Integer division groups the months by three: March gives 2 / 3 + 1 = 1, April 3
                // / 3 + 1 = 2, December 11 / 3 + 1 = 4.
                number((parts.month - 1) / 3 + 1, 1, item);
                break;
            case Element::Julian:
                number(JulianDay(parts), 7, item);
                break;
            case Element::Month:
                number(parts.month, 2, item);
                break;
            case Element::MonthAbbreviation:
                // Months count from 1 and the name arrays from 0, hence the subtraction here and
                // in the next two cases.
                out += InCase(names.monthAbbreviations[parts.month - 1], item.letterCase);
                break;
            case Element::MonthName: {
                std::string name = InCase(names.months[parts.month - 1], item.letterCase);
                out += fillMode ? name : Padded(std::move(name), names.months);
                break;
            }
            case Element::RomanMonth: {
                std::string name = InCase(kRomanMonths[parts.month - 1], item.letterCase);
                // Roman numerals differ in length, so without FM they are padded like month names
                // to keep columns aligned.
                out += fillMode ? name : Padded(std::move(name), kRomanMonths);
                break;
            }
            case Element::SignedYear4:
                // The sign position goes in front of the finished number, outside its width of 4,
                // so the result takes five characters without FM.
                out += Signed(NumberWithSuffix(parts.year, 4, fillMode, item), fillMode);
                break;
            case Element::YearWithComma: {
                std::string digits = Number(parts.year, 4, fillMode);
                // Only years of four digits get the comma: 2024 gives 2,024 and the year 987 gives
                // 0,987. Under FM the latter has just three digits and is written as 987.
                if (digits.size() > 3) {
                    digits.insert(digits.size() - 3, 1, ',');
                }
                out += digits;
                break;
            }
            case Element::Year4:
            // RRRR and RR differ from YYYY and YY only in how a year is read, so on output they
            // share the same code.
            case Element::RoundYear4:
                number(parts.year, 4, item);
                break;
            case Element::Year3:
                // The shorter year forms keep the last digits and fill up with zeros: 2005 is 005
                // as YYY, 05 as YY and 5 as Y.
                number(parts.year % 1000, 3, item);
                break;
            case Element::Year2:
            case Element::RoundYear2:
                number(parts.year % 100, 2, item);
                break;
            case Element::Year1:
                number(parts.year % 10, 1, item);
                break;
            case Element::IsoYear4:
                // The ISO year belongs with IW and can differ from the calendar year around New
                // Year: 2021-01-01 lies in week 53 of ISO year 2020.
                number(IsoYear(parts), 4, item);
                break;
            case Element::IsoYear3:
                number(IsoYear(parts) % 1000, 3, item);
                break;
            case Element::IsoYear2:
                number(IsoYear(parts) % 100, 2, item);
                break;
            case Element::IsoYear1:
                number(IsoYear(parts) % 10, 1, item);
                break;
            case Element::Century:
                // A century ends with its hundredth year, so adding 99 rounds up: 2000 gives 20,
                // 2001 gives 21 and year 1 gives 1.
                number((parts.year + 99) / 100, 2, item);
                break;
            case Element::SignedCentury:
                out +=
                    Signed(NumberWithSuffix((parts.year + 99) / 100, 2, fillMode, item), fillMode);
                break;
            case Element::Era:
                // Dates begin with year 1, so the era is AD even when the model says BC; the
                // model's spelling sets only the letter case.
                out += InCase("AD", item.letterCase);
                break;
            case Element::EraDotted:
                out += InCase("A.D.", item.letterCase);
                break;
            case Element::Hour24:
                number(parts.hour, 2, item);
                break;
            case Element::Hour12:
                number(hour12, 2, item);
                break;
            case Element::Minute:
                number(parts.minute, 2, item);
                break;
            case Element::Second:
                number(parts.second, 2, item);
                break;
            case Element::SecondOfDay:
                // The largest value is 86399, one second before midnight, which fits the five
                // digits.
                number(parts.hour * 3600 + parts.minute * 60 + parts.second, 5, item);
                break;
            case Element::Meridian:
                // The hour picks the text, not the model: both AM and PM in a model write AM
                // before noon and PM from 12:00 on.
                out += InCase(parts.hour < 12 ? "AM" : "PM", item.letterCase);
                break;
            case Element::MeridianDotted:
                out += InCase(parts.hour < 12 ? "A.M." : "P.M.", item.letterCase);
                break;
        }
    }
    return out;
}

// Picks the century for a two-digit year, which must be from 0 to 99, by comparing its half of the
// century with that of the current year. With 2024 as the current year, 49 gives 2049 and 50 gives
// 1950. With 2075, 30 gives 2130 and 80 gives 2080.
int ResolveRoundYear(int twoDigitYear, int currentYear) {
    const int century = currentYear / 100 * 100;
    const bool currentInFirstHalf = currentYear % 100 < 50;
    if (twoDigitYear < 50) {
        // A low year seen from the second half of a century belongs to the next one.
        return century + twoDigitYear + (currentInFirstHalf ? 0 : 100);
    }
    // A high year seen from the first half of a century belongs to the previous one.
    return century + twoDigitYear - (currentInFirstHalf ? 100 : 0);
}

}  // namespace oracle
