// English cardinal and ordinal numbers, built by groups of three digits.
#include "oracle/runtime/formats/SpelledNumber.h"

#include <array>
#include <string_view>

namespace oracle {
namespace {

// Turns a whole number into English words by peeling off billions, millions and thousands,
// spelling each count with the same routine that spells the final remainder below 1000. The
// ordinal form is derived afterwards from the finished text by changing its last word. The tables
// are constant, so calls share no mutable state.
constexpr std::array<std::string_view, 20> kUnits = {
    "ZERO",     "ONE",     "TWO",     "THREE",     "FOUR",     "FIVE",    "SIX",
    "SEVEN",    "EIGHT",   "NINE",    "TEN",       "ELEVEN",   "TWELVE",  "THIRTEEN",
    "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
// Indexed by the tens digit; entries 0 and 1 stay empty because values below 20 come from kUnits.
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

struct Scale {
    long long value;
    std::string_view name;
};
// Must run from largest to smallest, since each step passes only its remainder on. A value of
// 10^12 would give a billions count of 1000, beyond what BelowThousand can index.
constexpr std::array kScales = {Scale{1000000000, "BILLION"}, Scale{1000000, "MILLION"},
                                Scale{1000, "THOUSAND"}};

// 1 <= value <= 999.
std::string BelowThousand(long long value) {
    std::string out;
    if (value >= 100) {
        out = std::string(kUnits[value / 100]) + " HUNDRED";
        value %= 100;
        if (value == 0) {
            return out;
        }
        out += ' ';
    }
    if (value < 20) {
        return out + std::string(kUnits[value]);
    }
    out += kTens[value / 10];
    if (value % 10 != 0) {
        out += "-" + std::string(kUnits[value % 10]);
    }
    return out;
}

// The ordinal of the last word of a cardinal: ONE -> FIRST, TWENTY -> TWENTIETH, ...
std::string Ordinal(std::string cardinal) {
    struct Ending {
        std::string_view word, ordinal;
    };
    static constexpr std::array kIrregular = {Ending{"ONE", "FIRST"},     Ending{"TWO", "SECOND"},
                                              Ending{"THREE", "THIRD"},   Ending{"FIVE", "FIFTH"},
                                              Ending{"EIGHT", "EIGHTH"},  Ending{"NINE", "NINTH"},
                                              Ending{"TWELVE", "TWELFTH"}};
    // For a single word find_last_of gives npos, and adding 1 wraps to 0, so the whole text is the
    // last word.
    const std::size_t wordStart = cardinal.find_last_of(" -") + 1;
    const std::string_view last = std::string_view(cardinal).substr(wordStart);
    for (const auto& e : kIrregular) {
        if (last == e.word) {
            return cardinal.substr(0, wordStart) + std::string(e.ordinal);
        }
    }
    if (last.back() == 'Y') {
        return cardinal.substr(0, cardinal.size() - 1) + "IETH";
    }
    return cardinal + "TH";
}

}  // namespace

std::string SpelledNumber(long long value, bool ordinal) {
    std::string out;
    if (value == 0) {
        out = "ZERO";
    }
    for (const Scale& scale : kScales) {
        if (value >= scale.value) {
            out += (out.empty() ? "" : " ") + BelowThousand(value / scale.value) + " " +
                   std::string(scale.name);
            value %= scale.value;
        }
    }
    // Skipped when nothing remains: 2000 ends at TWO THOUSAND, while 2024 leaves 24 and appends
    // TWENTY-FOUR.
    if (value > 0) {
        out += (out.empty() ? "" : " ") + BelowThousand(value);
    }
    return ordinal ? Ordinal(std::move(out)) : out;
}

}  // namespace oracle
