// Number format models. Rules taken from Oracle's "Format Models" reference:
// - without FM the text is one character wider than the model: a sign position on the left,
//   blank for a positive value; a negative sign sits just left of the first character shown;
// - a 9 left of the decimal mark shows a leading zero as a blank; a 0 shows zeros from its
//   position to the decimal mark, so TO_CHAR(0, '09') is ' 00';
// - a value whose integer part is zero shows no digit there (TO_CHAR(0, '999D99') is '   .00'),
//   unless the text would hold no digit at all: then a single 0 takes the last integer position
//   (TO_CHAR(0, '9999') is '    0');
// - a group separator shows only when a digit is shown to its left;
// - the value is rounded half away from zero to the model's decimals first; when its integer
//   part then has more digits than the model, the text is all '#', one more than the model's
//   length (FM: as many as the model);
// - FM drops the blanks and, to the right of the decimal mark, trailing zeros at 9 positions;
// - S puts '+' or '-' first or last instead of the sign position; MI a trailing '-' (a blank
//   when positive); PR angle brackets around a negative value (blanks around a positive one);
// - $ and a leading L, C or U sit just left of the first character shown, after a sign;
// - B blanks the integer part when it is zero, and the whole text when the value is zero;
// - V multiplies by ten for each digit after it; EEEE writes one digit before the decimal mark
//   and an exponent of at least two digits, in a field as wide as three; X writes the rounded
//   value in hexadecimal (leading 0s pad with zeros), '#'s for a negative one;
// - TM (TM9) and TME stand alone: the text minimum, fixed notation up to 64 characters and
//   scientific notation past them (always with TME); RN (FMRN) alone writes the rounded value in
//   Roman numerals, upper or lower case as written, right-aligned in 15 characters without FM,
//   fifteen '#'s outside 1 to 3999.
#include "oracle/runtime/formats/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <utility>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/decimal/NumberText.h"

namespace oracle {
namespace {

bool IsDigitElement(char e) {
    return e == '9' || e == '0';
}
bool IsDecimalElement(char e) {
    return e == 'D' || e == '.';
}
bool IsGroupElement(char e) {
    return e == 'G' || e == ',';
}

[[noreturn]] void InvalidModel(std::string_view model) {
    throw OracleError(std::string(ora::kInvalidNumberFormat) + " '" + std::string(model) + "'");
}

bool StartsWithUpper(std::string_view text, std::string_view upper) {
    return text.size() >= upper.size() &&
           std::equal(upper.begin(), upper.end(), text.begin(), [](char a, char b) {
               return a == std::toupper(static_cast<unsigned char>(b));
           });
}

char ElementOf(char c) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case '9':
        case '0':
        case '.':
        case ',':
            return c;
        case 'D':
            return 'D';
        case 'G':
            return 'G';
        default:
            return 0;
    }
}

}  // namespace

NumberFormat NumberFormat::Parse(std::string_view model) {
    NumberFormat format;
    if (StartsWithUpper(model, "TM")) {  // no element before it, only a 9 or an E after it
        const std::string_view kind = model.substr(2);
        if (kind.empty() || kind == "9") {
            format.whole_ = Whole::TextMinimum;
        } else if (kind == "E" || kind == "e") {
            format.whole_ = Whole::TextMinimumScientific;
        } else {
            InvalidModel(model);
        }
        return format;
    }
    std::string_view rest = model;
    if (StartsWithUpper(rest, "FM")) {
        format.fillMode_ = true;
        rest.remove_prefix(2);
    }
    if (rest == "RN" || rest == "rn") {
        format.whole_ = Whole::Roman;
        format.romanLower_ = rest == "rn";
        return format;
    }
    bool afterDecimal = false;
    bool afterShift = false;
    bool afterExponent = false;
    const auto atEnd = [&](std::size_t i, std::size_t length) { return i + length == rest.size(); };
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[i])));
        const bool first = i == 0;
        const bool signFree = format.sign_ == Sign::Default;
        if (upper == '$' && !format.dollar_) {
            format.dollar_ = true;
        } else if (upper == 'B' && !format.blankZero_) {
            format.blankZero_ = true;
        } else if (upper == 'S' && signFree && (first || atEnd(i, 1))) {
            format.sign_ = first ? Sign::LeadingS : Sign::TrailingS;
        } else if (StartsWithUpper(rest.substr(i), "MI") && signFree && atEnd(i, 2)) {
            format.sign_ = Sign::TrailingMI;
            ++i;
        } else if (StartsWithUpper(rest.substr(i), "PR") && signFree && atEnd(i, 2)) {
            format.sign_ = Sign::TrailingPR;
            ++i;
        } else if (StartsWithUpper(rest.substr(i), "EEEE") && !afterExponent &&
                   !format.elements_.empty()) {
            format.scientific_ = afterExponent = true;
            i += 3;
        } else if ((upper == 'L' || upper == 'C' || upper == 'U') &&
                   format.currency_ == Currency::None &&
                   (format.elements_.empty() || atEnd(i, 1) ||
                    (format.sign_ == Sign::Default && StartsWithUpper(rest.substr(i + 1), "MI")) ||
                    StartsWithUpper(rest.substr(i + 1), "PR") ||
                    (atEnd(i + 1, 1) &&
                     std::toupper(static_cast<unsigned char>(rest[i + 1])) == 'S'))) {
            format.currency_ = upper == 'L'   ? Currency::Local
                               : upper == 'C' ? Currency::Iso
                                              : Currency::Dual;
            format.currencyLast_ = !format.elements_.empty();
        } else if (upper == 'V' && !afterShift && !afterDecimal) {
            afterShift = true;
        } else if (upper == 'X') {
            const bool onlyZeros = std::all_of(format.elements_.begin(), format.elements_.end(),
                                               [](char e) { return e == '0'; });
            if (!onlyZeros || format.hexDigits_ > 0 || format.dollar_ || format.blankZero_ ||
                format.sign_ != Sign::Default || format.currency_ != Currency::None) {
                InvalidModel(model);
            }
            format.hexLower_ = rest[i] == 'x';
            while (i < rest.size() && std::toupper(static_cast<unsigned char>(rest[i])) == 'X') {
                ++format.hexDigits_;
                ++i;
            }
            if (i != rest.size()) {
                InvalidModel(model);
            }
            break;
        } else {
            const char element = ElementOf(rest[i]);
            if (element == 0) {
                InvalidModel(model);
            }
            if (afterExponent || (afterShift && !IsDigitElement(element))) {
                InvalidModel(model);
            }
            if (IsDecimalElement(element)) {
                if (afterDecimal) {
                    InvalidModel(model);
                }
                afterDecimal = true;
            } else if (IsGroupElement(element)) {
                if (afterDecimal || format.elements_.empty() || format.scientific_) {
                    InvalidModel(model);
                }
            } else {
                ++(afterDecimal ? format.fractionPositions_ : format.integerPositions_);
                format.shift_ += afterShift ? 1 : 0;
            }
            format.elements_.push_back(element);
        }
    }
    const bool hasGroup = std::any_of(format.elements_.begin(), format.elements_.end(),
                                      [](char e) { return IsGroupElement(e); });
    if (format.hexDigits_ == 0 && (format.integerPositions_ + format.fractionPositions_ == 0 ||
                                   (format.scientific_ && hasGroup))) {
        InvalidModel(model);
    }
    return format;
}

std::string NumberFormat::Overflow() const {
    std::size_t width = elements_.size() + static_cast<std::size_t>(hexDigits_) +
                        (dollar_ ? 1 : 0) + (scientific_ ? 4 : 0) +
                        (sign_ == Sign::TrailingPR ? 2 : 0);
    width += fillMode_ ? 0 : 1;
    return std::string(width, '#');
}

std::string NumberFormat::CurrencySymbol(const NlsSettings& nls) const {
    const bool brazil = nls.dateLocale.territory == Territory::Brazil;
    switch (currency_) {
        case Currency::None:
            return "";
        case Currency::Iso:
            return brazil ? "BRL" : "USD";
        case Currency::Local:
        case Currency::Dual:
            break;
    }
    return brazil ? "R$" : "$";
}

// The digit cells of a fixed-point model, with blanks where nothing shows; `overflow` when the
// integer part has more digits than the model.
std::string NumberFormat::Digits(const Decimal& rounded, char decimal, char group,
                                 bool& overflow) const {
    const std::string integerDigits = rounded.IntegerDigits();
    const int digitCount = static_cast<int>(integerDigits.size());
    overflow = digitCount > integerPositions_;
    if (overflow) {
        return {};
    }
    const std::string fractionDigits = rounded.FractionDigits(fractionPositions_);
    const bool blankInteger = blankZero_ && digitCount == 0;

    // Integer positions are numbered from the left; the first one shown is the first that holds
    // a digit of the value or the first 0 of the model, whichever comes first.
    int firstShown = integerPositions_ - digitCount;
    for (int i = 0, position = 0; i < static_cast<int>(elements_.size()) && !blankInteger; ++i) {
        const char e = elements_[static_cast<std::size_t>(i)];
        if (IsDecimalElement(e)) {
            break;
        }
        if (IsDigitElement(e)) {
            if (e == '0') {
                firstShown = std::min(firstShown, position);
                break;
            }
            ++position;
        }
    }

    std::string cells;
    int position = 0;
    int fractionIndex = 0;
    int lastIntegerCell = -1;
    bool afterDecimal = false;
    for (const char e : elements_) {
        if (IsDecimalElement(e)) {
            cells += e == 'D' ? decimal : '.';
            afterDecimal = true;
        } else if (IsGroupElement(e)) {
            const bool digitShownLeft = position > firstShown;
            cells += digitShownLeft ? (e == 'G' ? group : ',') : ' ';
        } else if (afterDecimal) {
            cells += fractionDigits[static_cast<std::size_t>(fractionIndex++)];
        } else {
            const int digitIndex = position - (integerPositions_ - digitCount);
            if (digitIndex >= 0) {
                cells += integerDigits[static_cast<std::size_t>(digitIndex)];
            } else {
                cells += position >= firstShown ? '0' : ' ';
            }
            lastIntegerCell = static_cast<int>(cells.size()) - 1;
            ++position;
        }
    }

    if (fillMode_ && afterDecimal) {
        // One cell per element; right of the decimal mark there are only digit elements.
        for (std::size_t i = elements_.size(); i-- > 0 && elements_[i] == '9' && cells[i] == '0';) {
            cells.pop_back();
        }
    }
    const bool anyDigit = cells.find_first_of("0123456789") != std::string::npos;
    if (!anyDigit && lastIntegerCell >= 0 && !blankInteger) {
        cells[static_cast<std::size_t>(lastIntegerCell)] = '0';
    }
    return cells;
}

// d.ddd followed by E, the exponent's sign and at least two digits; a two-digit exponent leaves
// a blank in front, so that the text is as wide as with three.
std::string NumberFormat::Scientific(const Decimal& value, char decimal) const {
    int exponent = value.IsZero() ? 0 : value.pointPos - 1;
    Decimal mantissa = value;
    mantissa.pointPos = value.IsZero() ? 0 : 1;
    mantissa = mantissa.Rounded(fractionPositions_);
    if (mantissa.pointPos > 1) {  // 9.99 rounded up to 10.0
        ++exponent;
        mantissa.pointPos = 1;
    }
    std::string digits = mantissa.IntegerDigits();
    std::string text = std::string(static_cast<std::size_t>(integerPositions_ - 1), ' ') +
                       (digits.empty() ? "0" : digits);
    const bool hasDecimal =
        std::any_of(elements_.begin(), elements_.end(), [](char e) { return IsDecimalElement(e); });
    if (hasDecimal) {
        const auto mark = std::find_if(elements_.begin(), elements_.end(),
                                       [](char e) { return IsDecimalElement(e); });
        text += *mark == 'D' ? decimal : '.';
        text += mantissa.FractionDigits(fractionPositions_);
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::string exponentDigits = std::to_string(magnitude);
    if (exponentDigits.size() < 2) {
        exponentDigits.insert(0, 1, '0');
    }
    text += std::string("E") + (exponent < 0 ? '-' : '+') + exponentDigits;
    return (exponentDigits.size() == 2 && !fillMode_ ? " " : "") + text;
}

std::string NumberFormat::Hexadecimal(const Decimal& value) const {
    const Decimal rounded = value.Rounded(0);
    const auto whole = rounded.ToInteger();
    const int width = hexDigits_ + static_cast<int>(elements_.size());
    if (rounded.negative || !whole) {
        return std::string(static_cast<std::size_t>(width + 1), '#');
    }
    std::string digits;
    for (auto rest = static_cast<std::uint64_t>(*whole); rest > 0 || digits.empty(); rest >>= 4) {
        digits.insert(digits.begin(),
                      (hexLower_ ? "0123456789abcdef" : "0123456789ABCDEF")[rest & 15]);
    }
    if (static_cast<int>(digits.size()) > width) {
        return std::string(static_cast<std::size_t>(width + 1), '#');
    }
    const char pad = elements_.empty() ? ' ' : '0';
    if (fillMode_) {
        return pad == '0'
                   ? std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits
                   : digits;
    }
    return " " + std::string(static_cast<std::size_t>(width) - digits.size(), pad) + digits;
}

std::string NumberFormat::RomanNumeral(const Decimal& value) const {
    constexpr std::size_t kWidth = 15;
    const auto whole = value.Rounded(0).ToInteger();
    if (!whole || *whole < 1 || *whole > 3999) {
        return std::string(kWidth, '#');
    }
    static constexpr std::pair<int, std::string_view> kNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string text;
    auto rest = static_cast<int>(*whole);
    for (const auto& [amount, numeral] : kNumerals) {
        for (; rest >= amount; rest -= amount) {
            text += numeral;
        }
    }
    if (romanLower_) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return static_cast<char>(std::tolower(c)); });
    }
    return fillMode_ ? text : std::string(kWidth - text.size(), ' ') + text;
}

std::string NumberFormat::Format(const Decimal& value, const NlsSettings& nls) const {
    switch (whole_) {
        case Whole::TextMinimum:
            return NumberToText(value, nls.decimal);
        case Whole::TextMinimumScientific:
            return NumberToScientificText(value, nls.decimal);
        case Whole::Roman:
            return RomanNumeral(value);
        case Whole::None:
            break;
    }
    if (hexDigits_ > 0) {
        return Hexadecimal(value);
    }
    Decimal shifted = value;
    if (!shifted.IsZero()) {
        shifted.pointPos += shift_;
    }
    std::string cells;
    bool negative = false;
    if (scientific_) {
        cells = Scientific(shifted, nls.decimal);
        negative = shifted.negative && !shifted.IsZero();
    } else {
        const Decimal rounded = shifted.Rounded(fractionPositions_);
        bool overflow = false;
        cells = Digits(rounded, nls.decimal, nls.group, overflow);
        if (overflow) {
            return Overflow();
        }
        negative = rounded.negative && !rounded.IsZero();
        if (blankZero_ && rounded.IsZero()) {
            cells.assign(cells.size(), ' ');
        }
    }

    const std::size_t firstCharacter = std::min(cells.find_first_not_of(' '), cells.size());
    std::string blanks = fillMode_ ? "" : cells.substr(0, firstCharacter);
    const std::string shown = cells.substr(firstCharacter);
    if (shown.empty()) {
        // Only B leaves nothing to show: the text is all blanks, as wide as it would be.
        return fillMode_ ? std::string() : std::string(cells.size() + 1, ' ');
    }
    const std::string symbol = CurrencySymbol(nls);
    const std::string prefix = (dollar_ ? "$" : "") + (currencyLast_ ? "" : symbol);
    const std::string suffix = currencyLast_ ? symbol : "";
    const std::string body = prefix + shown + suffix;
    switch (sign_) {
        case Sign::Default:
            return blanks + (negative ? "-" : fillMode_ ? "" : " ") + body;
        case Sign::LeadingS:
            return blanks + (negative ? "-" : "+") + body;
        case Sign::TrailingS:
            return blanks + body + (negative ? "-" : "+");
        case Sign::TrailingMI:
            return blanks + body + (negative ? "-" : fillMode_ ? "" : " ");
        case Sign::TrailingPR:
            if (negative) {
                return blanks + "<" + body + ">";
            }
            return fillMode_ ? body : blanks + " " + body + " ";
    }
    return body;
}

Decimal NumberFormat::Read(std::string_view text, const NlsSettings& nls) const {
    if (whole_ == Whole::TextMinimum || whole_ == Whole::TextMinimumScientific) {
        return TextToNumber(text, nls.decimal);
    }
    if (whole_ == Whole::Roman) {
        throw UnsupportedError("reading Roman numerals (RN) is not supported");
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        throw OracleError(ora::kInvalidNumber);
    }
    std::string_view rest = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (hexDigits_ > 0) {
        std::uint64_t value = 0;
        if (rest.size() > static_cast<std::size_t>(hexDigits_) + elements_.size() ||
            rest.size() > 16) {
            throw OracleError(ora::kInvalidNumber);
        }
        for (const char c : rest) {
            const auto at =
                std::string_view("0123456789ABCDEF")
                    .find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
            if (at == std::string_view::npos) {
                throw OracleError(ora::kInvalidNumber);
            }
            value = value * 16 + at;
        }
        if (value > static_cast<std::uint64_t>(INT64_MAX)) {
            throw OracleError(ora::kInvalidNumber);
        }
        return Decimal::FromInteger(static_cast<std::int64_t>(value));
    }
    // The sign elements, the currency symbols and $ are taken off; what stays is read as before.
    bool negative = false;
    const auto takeFront = [&](std::string_view s) {
        const bool found = !s.empty() && rest.substr(0, s.size()) == s;
        rest.remove_prefix(found ? s.size() : 0);
        return found;
    };
    const auto takeBack = [&](std::string_view s) {
        const bool found =
            !s.empty() && rest.size() >= s.size() && rest.substr(rest.size() - s.size()) == s;
        rest.remove_suffix(found ? s.size() : 0);
        return found;
    };
    switch (sign_) {
        case Sign::Default:
            break;
        case Sign::LeadingS:
            negative = takeFront("-");
            if (!negative && !takeFront("+")) {
                throw OracleError(ora::kInvalidNumber);
            }
            break;
        case Sign::TrailingS:
            negative = takeBack("-");
            if (!negative && !takeBack("+")) {
                throw OracleError(ora::kInvalidNumber);
            }
            break;
        case Sign::TrailingMI:
            negative = takeBack("-");
            break;
        case Sign::TrailingPR:
            if (takeFront("<")) {
                negative = true;
                if (!takeBack(">")) {
                    throw OracleError(ora::kInvalidNumber);
                }
            }
            break;
    }
    if (sign_ == Sign::Default) {
        negative = takeFront("-");
    }
    const std::string symbol = CurrencySymbol(nls);
    if (dollar_) {
        takeFront("$");
    }
    if (currencyLast_ ? !takeBack(symbol) : !takeFront(symbol)) {
        if (!symbol.empty()) {
            throw OracleError(ora::kInvalidNumber);
        }
    }
    if (negative && (rest.empty() || rest[0] == '-' || rest[0] == '+')) {
        throw OracleError(ora::kInvalidNumber);
    }
    Decimal value;
    if (scientific_) {
        const auto parsed = ParseDecimal(rest, nls.decimal);
        if (!parsed) {
            throw OracleError(ora::kInvalidNumber);
        }
        value = *parsed;
    } else {
        value = ReadDigits(rest, nls);
    }
    if (!value.IsZero()) {
        value.pointPos -= shift_;
        value.negative = value.negative != negative;
    }
    return value;
}

Decimal NumberFormat::ReadDigits(std::string_view text, const NlsSettings& nls) const {
    const bool hasSessionGroup =
        std::find(elements_.begin(), elements_.end(), 'G') != elements_.end();
    const bool hasComma = std::find(elements_.begin(), elements_.end(), ',') != elements_.end();
    const bool hasSessionDecimal =
        std::find(elements_.begin(), elements_.end(), 'D') != elements_.end();
    const bool hasPoint = std::find(elements_.begin(), elements_.end(), '.') != elements_.end();

    std::string plain;
    int integerDigits = 0;
    int fractionDigits = 0;
    bool afterDecimal = false;
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) {
        throw OracleError(ora::kInvalidNumber);
    }
    for (std::size_t i = first; i <= last; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            ++(afterDecimal ? fractionDigits : integerDigits);
        } else if ((c == '-' || c == '+') && i == first) {
            plain += c;
        } else if (!afterDecimal &&
                   ((hasSessionDecimal && c == nls.decimal) || (hasPoint && c == '.'))) {
            plain += '.';
            afterDecimal = true;
        } else if (afterDecimal ||
                   !((hasSessionGroup && c == nls.group) || (hasComma && c == ','))) {
            throw OracleError(ora::kInvalidNumber);
        }
    }
    const auto parsed = ParseDecimal(plain, '.');
    if (!parsed || integerDigits > integerPositions_ || fractionDigits > fractionPositions_) {
        throw OracleError(ora::kInvalidNumber);
    }
    return *parsed;
}

}  // namespace oracle
