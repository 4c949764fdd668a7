// TO_DATE: reading text with a datetime format model, with Oracle's default (non-FX) leniency:
// punctuation in the model matches any run of punctuation in the text (or none), numbers may have
// fewer digits than their element, MM also reads a month name, YY and RR also read four-digit
// years, and elements after the end of the text keep their defaults.
#include <cctype>
#include <optional>

#include "oracle/functions/DateFormat.h"
#include "oracle/functions/MonthNames.h"
#include "oracle/functions/OracleError.h"

namespace oracle {
namespace {

using Element = DateFormat::Element;

struct Fields {
    std::optional<int> year, month, day, hour, minute, second;
    std::optional<bool> afternoon;
    bool hourIs12 = false;
};

class TextReader {
  public:
    explicit TextReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    bool OnlyBlanksLeft() const { return text_.find_first_not_of(' ', pos_) == npos; }
    void SkipBlanks() {
        while (!AtEnd() && text_[pos_] == ' ') {
            ++pos_;
        }
    }
    void SkipPunctuation() {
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
    // Consumes `word` when the text continues with it, letter case aside.
    bool Accept(std::string_view word) {
        if (text_.size() - pos_ < word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(text_[pos_ + i])) !=
                std::toupper(static_cast<unsigned char>(word[i]))) {
                return false;
            }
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

void Assign(std::optional<int>& field, int value) {
    if (field) {
        Fail("ORA-01810: format code appears twice");
    }
    field = value;
}

int ReadNumber(TextReader& reader, int maxDigits, int* digitsRead = nullptr) {
    reader.SkipBlanks();
    const auto [value, count] = reader.ReadDigits(maxDigits);
    if (count == 0) {
        Fail("ORA-01858: a non-numeric character was found where a numeric was expected");
    }
    if (digitsRead != nullptr) {
        *digitsRead = count;
    }
    return value;
}

std::optional<int> ReadMonthName(TextReader& reader) {
    reader.SkipBlanks();
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        if (reader.Accept(kMonthNames[i]) || reader.Accept(kMonthAbbreviations[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

int ReadYear(TextReader& reader, Element element, const DateTimeParts& now) {
    int digits = 0;
    const int value = ReadNumber(reader, 4, &digits);
    const bool twoDigitForm = element != Element::Year4 && digits <= 2;
    if (!twoDigitForm) {
        return value;
    }
    if (element == Element::Year2) {
        return now.year / 100 * 100 + value;
    }
    return ResolveRoundYear(value, now.year);
}

void ReadItem(TextReader& reader, const DateFormat::Item& item, const DateTimeParts& now,
              Fields& fields) {
    switch (item.element) {
        case Element::Literal:
            if (item.quoted) {
                reader.SkipBlanks();
                if (!reader.Accept(item.literal)) {
                    Fail("ORA-01861: literal does not match format string");
                }
            } else {
                reader.SkipPunctuation();
            }
            break;
        case Element::FillMode:
            break;
        case Element::Day:
            Assign(fields.day, ReadNumber(reader, 2));
            break;
        case Element::Month:
            reader.SkipBlanks();
            if (reader.NextIsDigit()) {
                Assign(fields.month, ReadNumber(reader, 2));
                break;
            }
            [[fallthrough]];
        case Element::MonthAbbreviation:
        case Element::MonthName: {
            const auto month = ReadMonthName(reader);
            if (!month) {
                Fail("ORA-01843: not a valid month");
            }
            Assign(fields.month, *month);
            break;
        }
        case Element::Year4:
        case Element::Year2:
        case Element::RoundYear4:
        case Element::RoundYear2:
            Assign(fields.year, ReadYear(reader, item.element, now));
            break;
        case Element::Hour24:
            Assign(fields.hour, ReadNumber(reader, 2));
            break;
        case Element::Hour12:
            Assign(fields.hour, ReadNumber(reader, 2));
            fields.hourIs12 = true;
            break;
        case Element::Minute:
            Assign(fields.minute, ReadNumber(reader, 2));
            break;
        case Element::Second:
            Assign(fields.second, ReadNumber(reader, 2));
            break;
        case Element::Meridian:
            reader.SkipBlanks();
            if (reader.Accept("AM") || reader.Accept("A.M.")) {
                fields.afternoon = false;
            } else if (reader.Accept("PM") || reader.Accept("P.M.")) {
                fields.afternoon = true;
            } else {
                Fail("ORA-01855: AM/A.M. or PM/P.M. required");
            }
            break;
    }
}

DateTimeParts Validated(const Fields& fields, const DateTimeParts& now) {
    DateTimeParts parts;
    parts.year = fields.year.value_or(now.year);
    parts.month = fields.month.value_or(now.month);
    parts.day = fields.day.value_or(1);
    if (parts.year < 1 || parts.year > 9999) {
        Fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    }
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
    int hour = fields.hour.value_or(twelveHourClock ? 12 : 0);
    if (twelveHourClock) {
        if (hour < 1 || hour > 12) {
            Fail("ORA-01849: hour must be between 1 and 12");
        }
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

double DateFormat::Read(std::string_view text, const DateTimeParts& now) const {
    TextReader reader(text);
    Fields fields;
    for (const Item& item : items_) {
        if (reader.OnlyBlanksLeft()) {
            break;
        }
        ReadItem(reader, item, now, fields);
    }
    if (!reader.OnlyBlanksLeft()) {
        Fail("ORA-01830: date format picture ends before converting entire input string");
    }
    return JoinDayCount(Validated(fields, now));
}

}  // namespace oracle
