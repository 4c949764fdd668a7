// TO_DATE: reading text with a datetime format model, with Oracle's default (non-FX) leniency:
// punctuation in the model matches any run of punctuation in the text (or none), numbers may have
// fewer digits than their element, MM also reads a month name, YY and RR also read four-digit
// years, and elements after the end of the text keep their defaults. Under FX the text must match
// exactly: the same punctuation, every number at its full width (unless FM follows), no extra
// blanks and no element left unread. Names of months and days are those of the date language;
// a day of the week (D, DY, DAY) is read and not checked against the date. Elements Oracle writes
// but never reads (weeks, quarters, centuries, ISO years) are refused with its ORA-01820.
#include <array>
#include <cctype>
#include <optional>

#include "oracle/runtime/CaseMapping.h"
#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/calendar/DateCalendar.h"
#include "oracle/runtime/formats/DateFormat.h"

namespace oracle {
namespace {

using Element = DateFormat::Element;

// What the text has supplied so far. An empty optional means that no element gave the value, which
// Validated tells apart from a zero that was read and then fills with a default. ReadItem stores
// numbers here mostly unchecked, since a range such as the day's depends on the month and year,
// which may come later in the text.
struct Fields {
    std::optional<int> year, month, day, hour, minute, second, dayOfYear;
    std::optional<long long> julian;
    std::optional<bool> afternoon;
    bool hourIs12 = false;
};

// A cursor over the text that moves only forward. It views the caller's characters without copying
// them, so the text must outlive the reader. pos_ has to stay at or below the text's length:
// Accept subtracts it from the size in unsigned arithmetic, which would wrap to a huge number
// otherwise.
class TextReader {
  public:
    explicit TextReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Current() const { return text_[pos_]; }
    void Skip() { ++pos_; }
    // Also true at the very end of the text, where the search finds nothing. Read uses it outside
    // FX, so trailing blanks count as the end of the input.
    bool OnlyBlanksLeft() const { return text_.find_first_not_of(' ', pos_) == npos; }
    void SkipBlanks() {
        while (!AtEnd() && text_[pos_] == ' ') {
            ++pos_;
        }
    }
    void SkipPunctuation() {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // holds for bytes above 127 where char is signed.
        while (!AtEnd() && !std::isalnum(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }
    bool NextIsDigit() const {
        return !AtEnd() && std::isdigit(static_cast<unsigned char>(text_[pos_]));
    }
    // Up to maxDigits digits; returns the value and how many were read.
    std::pair<int, int> ReadDigits(int maxDigits) {
        int value = 0;
        int count = 0;
        while (count < maxDigits && NextIsDigit()) {
            value = value * 10 + (text_[pos_++] - '0');
            ++count;
        }
        return {value, count};
    }
    // Consumes `word` when the text continues with it, letter case aside (also of letters such
    // as ç and Ç, which take as many bytes in either case).
    bool Accept(std::string_view word) {
        // The length test comes first so that a text shorter than the word can't match. On failure
        // pos_ stays where it was, which lets callers try one spelling after another from the same
        // place.
        if (text_.size() - pos_ < word.size() ||
            ToUpper(text_.substr(pos_, word.size())) != ToUpper(word)) {
            return false;
        }
        pos_ += word.size();
        return true;
    }

  private:
    static constexpr auto npos = std::string_view::npos;
    std::string_view text_;
    std::size_t pos_ = 0;
};

[[noreturn]] void Fail(const char* message) {
    throw OracleError(message);
}

// Stores a value that may be given only once. Elements that share a field exclude one another: MM
// with MON, or HH24 with SSSSS, ends in ORA-01810 even when both values agree.
void Assign(std::optional<int>& field, int value) {
    if (field) {
        Fail("ORA-01810: format code appears twice");
    }
    field = value;
}

// How strictly the text is read: FX, and FM within it, toggle as the model goes.
struct Mode {
    bool exact = false;
    bool fill = false;

    // FM matters only while FX is on: it lifts the full-width demand on numbers but leaves the
    // other exact rules, such as literal punctuation, in force.
    bool FullWidth() const { return exact && !fill; }
};

// Reads an unsigned number of one to maxDigits digits and stops at the first non-digit or at the
// width, so adjacent elements can split a run: DDMM takes 31 and 12 from "3112". A sign is never
// accepted, so results are not negative and later checks can test the upper bound alone. Range
// checks are left to the callers.
long long ReadNumber(TextReader& reader, int maxDigits, const Mode& mode,
                     int* digitsRead = nullptr) {
    // Under FX a leading blank is not skipped, so it reaches the digit loop and fails as a
    // non-numeric character.
    if (!mode.exact) {
        reader.SkipBlanks();
    }
    long long value = 0;
    int count = 0;
    while (count < maxDigits && reader.NextIsDigit()) {
        value = value * 10 + reader.ReadDigits(1).first;
        ++count;
    }
    if (count == 0) {
        Fail("ORA-01858: a non-numeric character was found where a numeric was expected");
    }
    if (mode.FullWidth() && count < maxDigits) {
        Fail("ORA-01862: the numeric value does not match the length of the format item");
    }
    if (digitsRead != nullptr) {
        *digitsRead = count;
    }
    return value;
}

// The 1-based position in `names` (or in `abbreviations`) of the name the text continues with.
template <std::size_t N>
std::optional<int> ReadName(TextReader& reader, const std::array<std::string_view, N>& names,
                            const std::array<std::string_view, N>& abbreviations) {
    // Blanks are skipped under FX as well, since this function isn't given the mode.
    reader.SkipBlanks();
    for (std::size_t i = 0; i < N; ++i) {
        // The full name is tried before its abbreviation. Otherwise "MARCH" would match as MAR and
        // leave "CH" behind to upset the next element.
        if (reader.Accept(names[i]) || reader.Accept(abbreviations[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

// The month that a Roman numeral gives (RM), the longest numeral the text continues with.
std::optional<int> ReadRomanMonth(TextReader& reader) {
    reader.SkipBlanks();
    // Lengths run from 4, that of VIII, down to 1. In calendar order "VIII" would match V first
    // and leave "III" unread; here it gives 8, and "XI" gives 11 rather than 10.
    for (std::size_t length = 4; length > 0; --length) {
        for (std::size_t m = 0; m < kRomanMonths.size(); ++m) {
            if (kRomanMonths[m].size() == length && reader.Accept(kRomanMonths[m])) {
                return static_cast<int>(m) + 1;
            }
        }
    }
    return std::nullopt;
}

bool OutputOnly(const DateFormat::Item& item) {
    switch (item.element) {
        case Element::WeekOfMonth:
        case Element::WeekOfYear:
        case Element::IsoWeek:
        case Element::Quarter:
        case Element::Century:
        case Element::SignedCentury:
        case Element::IsoYear4:
        case Element::IsoYear3:
        case Element::IsoYear2:
        case Element::IsoYear1:
            return true;
        default:
            // A number element that is otherwise readable is refused too once it carries TH, SP or
            // both, as in DDTH.
            return item.suffix != DateFormat::Suffix::None;
    }
}

[[noreturn]] void BeforeChrist() {
    throw UnsupportedError("dates before the Christian era (BC) are not supported");
}

int ReadYear(TextReader& reader, Element element, const DateTimeParts& now, const Mode& mode) {
    int digits = 0;
    const int width = element == Element::Year2 || element == Element::RoundYear2 ? 2 : 4;
    const auto value = static_cast<int>(ReadNumber(reader, 4, mode, &digits));
    if (mode.FullWidth() && digits != width) {
        Fail("ORA-01862: the numeric value does not match the length of the format item");
    }
    // YYYY takes the digits literally, so "24" is the year 24. For YY, RR and RRRR one or two
    // digits are completed with a century, while three or four stand as the year itself.
    const bool twoDigitForm = element != Element::Year4 && digits <= 2;
    if (!twoDigitForm) {
        return value;
    }
    if (element == Element::Year2) {
        // Keeps the current century: with now in 2024, "99" becomes 2000 + 99 = 2099. RR goes
        // through ResolveRoundYear instead, which picks the nearest century.
        return now.year / 100 * 100 + value;
    }
    return ResolveRoundYear(value, now.year);
}

// Reads one model item from the text into fields. mode is taken by reference because FX and FM
// consume no text and only change how the items after them are read. Items must come in model
// order, as the reader and the mode both carry over from one call to the next.
void ReadItem(TextReader& reader, const DateFormat::Item& item, const DateTimeParts& now,
              const DateLocale& locale, Mode& mode, Fields& fields) {
    const CalendarNames& names = locale.Names();
    switch (item.element) {
        case Element::Literal:
            // Quoted text must be present in either mode, though letter case is ignored. Unquoted
            // punctuation has to match only under FX; otherwise a run of any length is passed
            // over, including none.
            if (item.quoted || mode.exact) {
                if (!mode.exact) {
                    reader.SkipBlanks();
                }
                if (!reader.Accept(item.literal)) {
                    Fail("ORA-01861: literal does not match format string");
                }
            } else {
                reader.SkipPunctuation();
            }
            break;
        case Element::FillMode:
            mode.fill = !mode.fill;
            break;
        case Element::ExactMode:
            mode.exact = !mode.exact;
            break;
        case Element::Day:
            Assign(fields.day, static_cast<int>(ReadNumber(reader, 2, mode)));
            break;
        case Element::DayOfYear:
            Assign(fields.dayOfYear, static_cast<int>(ReadNumber(reader, 3, mode)));
            break;
        case Element::Julian:
            if (fields.julian) {
                Fail("ORA-01810: format code appears twice");
            }
            fields.julian = ReadNumber(reader, 7, mode);
            break;
        case Element::DayOfWeek:
            // The number is checked for range and then dropped, so it neither sets nor contradicts
            // the date.
            if (const auto d = ReadNumber(reader, 1, mode); d < 1 || d > 7) {
                Fail("ORA-01846: not a valid day of the week");
            }
            break;
        case Element::DayName:
        case Element::DayAbbreviation:
            if (!ReadName(reader, names.days, names.dayAbbreviations)) {
                Fail("ORA-01846: not a valid day of the week");
            }
            break;
        case Element::RomanMonth: {
            const auto month = ReadRomanMonth(reader);
            if (!month) {
                Fail("ORA-01843: not a valid month");
            }
            Assign(fields.month, *month);
            break;
        }
        case Element::Month:
            // Blanks go first because the choice between number and name looks at the very next
            // character.
            reader.SkipBlanks();
            if (reader.NextIsDigit()) {
                Assign(fields.month, static_cast<int>(ReadNumber(reader, 2, mode)));
                break;
            }
            [[fallthrough]];
        case Element::MonthAbbreviation:
        case Element::MonthName: {
            const auto month = ReadName(reader, names.months, names.monthAbbreviations);
            if (!month) {
                Fail("ORA-01843: not a valid month");
            }
            Assign(fields.month, *month);
            break;
        }
        case Element::SignedYear4:
            reader.SkipBlanks();
            if (reader.Accept("-")) {
                // Never returns, so the code below deals only with years that have no minus sign.
                BeforeChrist();
            }
            Assign(fields.year, ReadYear(reader, Element::Year4, now, mode));
            break;
        case Element::YearWithComma: {
            const auto thousands = static_cast<int>(ReadNumber(reader, 1, mode));
            if (!reader.Accept(",")) {
                Fail("ORA-01861: literal does not match format string");
            }
            // A copy, so the strictness ends with this element. The digits after the comma must be
            // exactly three and directly follow it: "2,024" gives 2 * 1000 + 24 = 2024, whereas
            // "2,24" fails with ORA-01862.
            Mode exact = mode;
            exact.exact = true;
            exact.fill = false;
            Assign(fields.year, thousands * 1000 + static_cast<int>(ReadNumber(reader, 3, exact)));
            break;
        }
        case Element::Year4:
        case Element::Year2:
        case Element::RoundYear4:
        case Element::RoundYear2:
            Assign(fields.year, ReadYear(reader, item.element, now, mode));
            break;
        case Element::Year3:
            // Keeps the current millennium: with now in 2024, "987" becomes 2987.
            Assign(fields.year,
                   now.year / 1000 * 1000 + static_cast<int>(ReadNumber(reader, 3, mode)));
            break;
        case Element::Year1:
            // Keeps the current decade: with now in 2024, "7" becomes 2027.
            Assign(fields.year, now.year / 10 * 10 + static_cast<int>(ReadNumber(reader, 1, mode)));
            break;
        case Element::Era:
        case Element::EraDotted:
            reader.SkipBlanks();
            if (reader.Accept("B.C.") || reader.Accept("BC")) {
                BeforeChrist();
            }
            if (!reader.Accept("A.D.") && !reader.Accept("AD")) {
                Fail("ORA-01856: BC/B.C. or AD/A.D. required");
            }
            break;
        case Element::Hour24:
            Assign(fields.hour, static_cast<int>(ReadNumber(reader, 2, mode)));
            break;
        case Element::Hour12:
            Assign(fields.hour, static_cast<int>(ReadNumber(reader, 2, mode)));
            // Recorded apart from the hour, since the value alone can't tell the clocks apart: 12
            // is noon under HH24 but midnight under HH without a PM.
            fields.hourIs12 = true;
            break;
        case Element::Minute:
            Assign(fields.minute, static_cast<int>(ReadNumber(reader, 2, mode)));
            break;
        case Element::Second:
            Assign(fields.second, static_cast<int>(ReadNumber(reader, 2, mode)));
            break;
        case Element::SecondOfDay: {
            const auto seconds = static_cast<int>(ReadNumber(reader, 5, mode));
            // Checked here because the split below loses the total. For 45296 it yields 12 hours,
            // 754 % 60 = 34 minutes and 56 seconds.
            if (seconds > 86399) {
                Fail("ORA-01853: seconds in day must be between 0 and 86399");
            }
            Assign(fields.hour, seconds / 3600);
            Assign(fields.minute, seconds / 60 % 60);
            Assign(fields.second, seconds % 60);
            break;
        }
        case Element::Meridian:
        case Element::MeridianDotted:
            reader.SkipBlanks();
            if (reader.Accept("AM") || reader.Accept("A.M.")) {
                fields.afternoon = false;
            } else if (reader.Accept("PM") || reader.Accept("P.M.")) {
                fields.afternoon = true;
            } else {
                Fail("ORA-01855: AM/A.M. or PM/P.M. required");
            }
            break;
        default:  // the output-only elements, refused before reading (OutputOnly)
            break;
    }
}

// The year, month and day that a Julian day (J) or a day of the year (DDD) gives.
void ApplyDayNumbers(Fields& fields, const DateTimeParts& now) {
    if (fields.julian) {
        if (*fields.julian < 1 || *fields.julian > 5373484) {
            Fail("ORA-01854: julian date must be between 1 and 5373484");
        }
        DateTimeParts date;
        // CivilFromDays counts from 1 January 1970, so that date's own Julian day is subtracted
        // first.
        CivilFromDays(*fields.julian - JulianDay(DateTimeParts{1970, 1, 1}), date);
        fields.year = date.year;
        fields.month = date.month;
        fields.day = date.day;
    }
    if (fields.dayOfYear) {
        const int year = fields.year.value_or(now.year);
        // The length of February tells whether it is a leap year. Day 60 is 29 February in 2024
        // but 1 March in 2023, and day 366 is refused in 2023.
        const int daysInYear = DaysInMonth(year, 2) == 29 ? 366 : 365;
        if (*fields.dayOfYear < 1 || *fields.dayOfYear > daysInYear) {
            Fail("ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
        }
        DateTimeParts date;
        CivilFromDays(DaysFromCivil(year, 1, 1) + *fields.dayOfYear - 1, date);
        fields.month = date.month;
        fields.day = date.day;
    }
}

// Fills in what the text left out and checks the ranges. A missing year or month comes from now, a
// missing day is 1 and a missing time is midnight: "2020" read with YYYY in June gives 1 June
// 2020, 00:00:00.
DateTimeParts Validated(const Fields& fields, const DateTimeParts& now) {
    DateTimeParts parts;
    parts.year = fields.year.value_or(now.year);
    parts.month = fields.month.value_or(now.month);
    parts.day = fields.day.value_or(1);
    if (parts.year < 1 || parts.year > 9999) {
        Fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    }
    // Must precede the DaysInMonth call below, which needs a real month. The separate limit of 31
    // only selects the message: day 32 gives ORA-01847, 31 April gives ORA-01839.
    if (parts.month < 1 || parts.month > 12) {
        Fail("ORA-01843: not a valid month");
    }
    if (parts.day < 1 || parts.day > 31) {
        Fail("ORA-01847: day of month must be between 1 and last day of month");
    }
    if (parts.day > DaysInMonth(parts.year, parts.month)) {
        Fail("ORA-01839: date not valid for month specified");
    }
    const bool twelveHourClock = fields.hourIs12 || fields.afternoon.has_value();
    // An AM or PM without an hour starts from 12, so it passes the 1 to 12 check and becomes 0 for
    // AM and 12 for PM.
    int hour = fields.hour.value_or(twelveHourClock ? 12 : 0);
    if (twelveHourClock) {
        if (hour < 1 || hour > 12) {
            Fail("ORA-01849: hour must be between 1 and 12");
        }
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12, 3
        // PM is 15. Without a meridian the hour counts as morning.
        hour = hour % 12 + (fields.afternoon.value_or(false) ? 12 : 0);
    } else if (hour > 23) {
        Fail("ORA-01850: hour must be between 0 and 23");
    }
    parts.hour = hour;
    parts.minute = fields.minute.value_or(0);
    parts.second = fields.second.value_or(0);
    if (parts.minute > 59) {
        Fail("ORA-01851: minutes must be between 0 and 59");
    }
    if (parts.second > 59) {
        Fail("ORA-01852: seconds must be between 0 and 59");
    }
    return parts;
}

}  // namespace

double DateFormat::Read(std::string_view text, const DateTimeParts& now,
                        const DateLocale& locale) const {
    // The whole model is checked before any text is read, so a model that can't be used for input
    // fails the same way whatever the text, even an empty one.
    for (const Item& item : items_) {
        if (OutputOnly(item)) {
            Fail("ORA-01820: format code cannot appear in date input format");
        }
    }
    TextReader reader(text);
    Fields fields;
    Mode mode;
    for (const Item& item : items_) {
        const bool modifier =
            item.element == Element::FillMode || item.element == Element::ExactMode;
        // Modifiers are let through at the end of the text because they need no characters, so a
        // closing FM or FX doesn't count as an unread element. Outside FX the first other item
        // found there ends the loop, and its field and those after it keep their defaults.
        if (!modifier && (mode.exact ? reader.AtEnd() : reader.OnlyBlanksLeft())) {
            if (mode.exact) {
                Fail("ORA-01840: input value not long enough for date format");
            }
            break;
        }
        ReadItem(reader, item, now, locale, mode, fields);
    }
    // Uses the mode as the model left it: if FX is still on, even trailing blanks are an error.
    if (mode.exact ? !reader.AtEnd() : !reader.OnlyBlanksLeft()) {
        Fail("ORA-01830: date format picture ends before converting entire input string");
    }
    // Order matters: the day numbers must become a month and day before Validated would default
    // those, and only checked parts are joined into a day count.
    ApplyDayNumbers(fields, now);
    return JoinDayCount(Validated(fields, now));
}

}  // namespace oracle
