// FormatFloat: sections, placeholders, grouping and decimal rounding on the shortest decimal
// text, so that 2.675 shows as 2,675 with three places and 0.125 as 0,13 with two.
#include "database/core/FormatFloat.h"

#include <cmath>
#include <vector>

#include "database/core/Variant.h"

namespace db {
namespace {

std::vector<std::string> SplitSections(const std::string& format) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (char c : format) {
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

struct Pattern {
    std::string prefix, suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
    bool hasPlaceholder = false;
};

Pattern Analyse(const std::string& section) {
    Pattern p;
    bool seenPoint = false;
    bool seenZeroBeforePoint = false;
    int zerosFromFirst = 0;
    std::string* literal = &p.prefix;
    char quote = 0;
    for (char c : section) {
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                *literal += c;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '0' || c == '#') {
            p.hasPlaceholder = true;
            literal = &p.suffix;
            if (seenPoint) {
                ++p.maxDecimals;
                if (c == '0') {
                    p.minDecimals = p.maxDecimals;
                }
            } else {
                if (c == '0' && !seenZeroBeforePoint) {
                    seenZeroBeforePoint = true;
                    zerosFromFirst = 0;
                }
                if (seenZeroBeforePoint) {
                    ++zerosFromFirst;
                }
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            literal = &p.suffix;
        } else if (c == ',') {
            p.grouping = true;
        } else {
            *literal += c;
        }
    }
    p.minIntegerDigits = zerosFromFirst;
    return p;
}

std::string Group(const std::string& digits, char separator) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string RoundDecimal(double value, int decimals, bool& negative) {
    std::string text = ShortestDecimal(value, '.');
    negative = !text.empty() && text[0] == '-';
    if (negative) {
        text.erase(0, 1);
    }
    std::size_t point = text.find('.');
    std::string intPart = point == std::string::npos ? text : text.substr(0, point);
    std::string frac = point == std::string::npos ? "" : text.substr(point + 1);
    const bool roundUp =
        static_cast<int>(frac.size()) > decimals && frac[static_cast<std::size_t>(decimals)] >= '5';
    frac.resize(static_cast<std::size_t>(decimals), '0');
    std::string digits = intPart + frac;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
            digits[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    const std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    std::string result = digits.substr(0, intLen);
    if (decimals > 0) {
        result += '.' + digits.substr(intLen);
    }
    if (result.find_first_not_of("0.") == std::string::npos) {
        negative = false;  // a value that rounds to zero carries no sign
    }
    return result;
}

std::string FormatFloat(const std::string& format, double value, char decimalSeparator,
                        char thousandSeparator) {
    const auto sections = SplitSections(format);
    std::string section = sections[0];
    bool writeSign = true;
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        writeSign = false;
    }
    Pattern p = Analyse(section);
    if (!p.hasPlaceholder && p.prefix.empty()) {
        return ShortestDecimal(value, decimalSeparator);
    }
    bool negative = false;
    std::string rounded = RoundDecimal(value, p.maxDecimals, negative);
    const bool roundsToZero = rounded.find_first_not_of("0.") == std::string::npos;
    if (roundsToZero && sections.size() >= 3 && !sections[2].empty()) {
        p = Analyse(sections[2]);
        rounded = RoundDecimal(0, p.maxDecimals, negative);
    }
    const std::size_t point = rounded.find('.');
    std::string intDigits = rounded.substr(0, point);
    std::string frac = point == std::string::npos ? "" : rounded.substr(point + 1);
    while (static_cast<int>(frac.size()) > p.minDecimals && !frac.empty() && frac.back() == '0') {
        frac.pop_back();
    }
    intDigits.erase(0, std::min(intDigits.find_first_not_of('0'), intDigits.size()));
    if (static_cast<int>(intDigits.size()) < p.minIntegerDigits) {
        intDigits.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - intDigits.size(), '0');
    }
    std::string out = p.prefix;
    if (negative && writeSign) {
        out += '-';
    }
    out += p.grouping ? Group(intDigits, thousandSeparator) : intDigits;
    if (!frac.empty()) {
        out += decimalSeparator + frac;
    }
    return out + p.suffix;
}

}  // namespace db
