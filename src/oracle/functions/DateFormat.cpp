// Reading a datetime format model into items, and writing a date with it.
#include "oracle/functions/DateFormat.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "oracle/functions/MonthNames.h"
#include "oracle/functions/OracleError.h"

namespace oracle {
namespace {

using Element = DateFormat::Element;

struct ElementName {
    std::string_view name;
    Element element;
    bool supported;
};

// Longest names first, so that the first prefix match is the longest one (MONTH before MON
// before MM, HH24 before HH, RRRR before RR).
constexpr std::array kElementNames = {
    ElementName{"SSSSS", Element::Literal, false},
    ElementName{"SYYYY", Element::Literal, false},
    ElementName{"MONTH", Element::MonthName, true},
    ElementName{"Y,YYY", Element::Literal, false},
    ElementName{"YYYY", Element::Year4, true},
    ElementName{"RRRR", Element::RoundYear4, true},
    ElementName{"HH24", Element::Hour24, true},
    ElementName{"HH12", Element::Hour12, true},
    ElementName{"IYYY", Element::Literal, false},
    ElementName{"YEAR", Element::Literal, false},
    ElementName{"A.M.", Element::Literal, false},
    ElementName{"P.M.", Element::Literal, false},
    ElementName{"B.C.", Element::Literal, false},
    ElementName{"A.D.", Element::Literal, false},
    ElementName{"MON", Element::MonthAbbreviation, true},
    ElementName{"DDD", Element::Literal, false},
    ElementName{"DAY", Element::Literal, false},
    ElementName{"YYY", Element::Literal, false},
    ElementName{"IYY", Element::Literal, false},
    ElementName{"SCC", Element::Literal, false},
    ElementName{"TZH", Element::Literal, false},
    ElementName{"TZM", Element::Literal, false},
    ElementName{"TZR", Element::Literal, false},
    ElementName{"TZD", Element::Literal, false},
    ElementName{"FM", Element::FillMode, true},
    ElementName{"FX", Element::Literal, false},
    ElementName{"MM", Element::Month, true},
    ElementName{"MI", Element::Minute, true},
    ElementName{"DD", Element::Day, true},
    ElementName{"DY", Element::Literal, false},
    ElementName{"DL", Element::Literal, false},
    ElementName{"DS", Element::Literal, false},
    ElementName{"TS", Element::Literal, false},
    ElementName{"YY", Element::Year2, true},
    ElementName{"RR", Element::RoundYear2, true},
    ElementName{"HH", Element::Hour12, true},
    ElementName{"SS", Element::Second, true},
    ElementName{"AM", Element::Meridian, true},
    ElementName{"PM", Element::Meridian, true},
    ElementName{"AD", Element::Literal, false},
    ElementName{"BC", Element::Literal, false},
    ElementName{"CC", Element::Literal, false},
    ElementName{"WW", Element::Literal, false},
    ElementName{"IW", Element::Literal, false},
    ElementName{"IY", Element::Literal, false},
    ElementName{"RM", Element::Literal, false},
    ElementName{"FF", Element::Literal, false},
    ElementName{"EE", Element::Literal, false},
    ElementName{"D", Element::Literal, false},
    ElementName{"J", Element::Literal, false},
    ElementName{"Q", Element::Literal, false},
    ElementName{"W", Element::Literal, false},
    ElementName{"Y", Element::Literal, false},
    ElementName{"I", Element::Literal, false},
    ElementName{"E", Element::Literal, false},
    ElementName{"X", Element::Literal, false},
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

DateFormat::LetterCase CaseOf(std::string_view written) {
    const auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    if (isLower(written[0])) {
        return DateFormat::LetterCase::Lower;
    }
    return written.size() > 1 && isLower(written[1]) ? DateFormat::LetterCase::Capitalized
                                                     : DateFormat::LetterCase::Upper;
}

std::string InCase(std::string_view upperWord, DateFormat::LetterCase letterCase) {
    std::string out(upperWord);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool lower = letterCase == DateFormat::LetterCase::Lower ||
                           (letterCase == DateFormat::LetterCase::Capitalized && i > 0);
        if (lower) {
            out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
        }
    }
    return out;
}

bool IsPunctuation(char c) {
    return c == ' ' || c == '-' || c == '/' || c == ',' || c == '.' || c == ';' || c == ':';
}

std::string Number(int value, int width, bool fillMode) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", fillMode ? 1 : width, value);
    return buffer;
}

}  // namespace

DateFormat DateFormat::Parse(std::string_view model) {
    DateFormat format;
    std::size_t pos = 0;
    while (pos < model.size()) {
        const char c = model[pos];
        Item item;
        if (IsPunctuation(c)) {
            item.literal = std::string(1, c);
            ++pos;
        } else if (c == '"') {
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
                throw UnsupportedError("date format element '" + std::string(written) +
                                       "' is not supported");
            }
            item.element = match->element;
            item.letterCase = CaseOf(written);
            pos += match->name.size();
        }
        format.items_.push_back(std::move(item));
    }
    return format;
}

std::string DateFormat::Format(double dayCount) const {
    const DateTimeParts parts = SplitDayCount(dayCount);
    const int hour12 = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
    bool fillMode = false;
    std::string out;
    for (const Item& item : items_) {
        switch (item.element) {
            case Element::Literal:
                out += item.literal;
                break;
            case Element::FillMode:
                fillMode = !fillMode;
                break;
            case Element::Day:
                out += Number(parts.day, 2, fillMode);
                break;
            case Element::Month:
                out += Number(parts.month, 2, fillMode);
                break;
            case Element::MonthAbbreviation:
                out += InCase(kMonthAbbreviations[parts.month - 1], item.letterCase);
                break;
            case Element::MonthName: {
                std::string name = InCase(kMonthNames[parts.month - 1], item.letterCase);
                if (!fillMode) {
                    name.resize(kLongestMonthName, ' ');
                }
                out += name;
                break;
            }
            case Element::Year4:
            case Element::RoundYear4:
                out += Number(parts.year, 4, fillMode);
                break;
            case Element::Year2:
            case Element::RoundYear2:
                out += Number(parts.year % 100, 2, fillMode);
                break;
            case Element::Hour24:
                out += Number(parts.hour, 2, fillMode);
                break;
            case Element::Hour12:
                out += Number(hour12, 2, fillMode);
                break;
            case Element::Minute:
                out += Number(parts.minute, 2, fillMode);
                break;
            case Element::Second:
                out += Number(parts.second, 2, fillMode);
                break;
            case Element::Meridian:
                out += InCase(parts.hour < 12 ? "AM" : "PM", item.letterCase);
                break;
        }
    }
    return out;
}

int ResolveRoundYear(int twoDigitYear, int currentYear) {
    const int century = currentYear / 100 * 100;
    const bool currentInFirstHalf = currentYear % 100 < 50;
    if (twoDigitYear < 50) {
        return century + twoDigitYear + (currentInFirstHalf ? 0 : 100);
    }
    return century + twoDigitYear - (currentInFirstHalf ? 100 : 0);
}

}  // namespace oracle
