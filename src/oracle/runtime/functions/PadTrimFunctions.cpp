// LPAD, RPAD, TRIM, LTRIM and RTRIM with Oracle's rules: lengths in characters, numbers converted
// to text the Oracle way (LPAD(5, 3, 0) is '005'), NULL for an empty result or a NULL or empty
// pad or trim set.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/functions/PaddedText.h"
#include "oracle/runtime/functions/Registry.h"
#include "text/Utf8.h"

namespace oracle {
namespace {

// LPAD/RPAD(s, n [, pad]): s filled with repetitions of pad up to n characters, or cut to its
// first n characters.
template <bool PadLeft>
void Pad(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    std::string text;
    std::string pad;
    call.ReturnText(PaddedText(call.TextView(0, text), call.WholeNumber(1),
                               call.ArgCount() == 3 ? call.TextView(2, pad) : " ", PadLeft));
}

bool InSet(const std::vector<std::string_view>& set, std::string_view ch) {
    return std::find(set.begin(), set.end(), ch) != set.end();
}

// Removes the characters of `set` from the chosen ends of `text`.
std::string_view Stripped(std::string_view text, const std::vector<std::string_view>& set,
                          bool leading, bool trailing) {
    if (set.size() == 1 && set.front().size() == 1) {
        // One ASCII character, a blank nearly always: no byte of another UTF-8 character equals
        // it, so bytes serve.
        const char ch = set.front().front();
        const std::size_t first = leading ? text.find_first_not_of(ch) : 0;
        if (first == std::string_view::npos) {
            return {};
        }
        const std::size_t last = trailing ? text.find_last_not_of(ch) : text.size() - 1;
        return text.substr(first, last - first + 1);
    }
    auto chars = text::Characters(text);
    std::size_t first = 0;
    std::size_t last = chars.size();
    while (leading && first < last && InSet(set, chars[first])) {
        ++first;
    }
    while (trailing && last > first && InSet(set, chars[last - 1])) {
        --last;
    }
    if (first == last) {
        return {};
    }
    const auto begin = static_cast<std::size_t>(chars[first].data() - text.data());
    const auto end =
        static_cast<std::size_t>(chars[last - 1].data() - text.data()) + chars[last - 1].size();
    return text.substr(begin, end - begin);
}

// TRIM(s), and TRIM(s, c, side) for TRIM(LEADING | TRAILING | BOTH c FROM s), side 'L', 'T' or
// 'B': the character c (one character, ORA-30001 otherwise) off one end or both.
void Trim(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    std::string converted[2];
    const std::string_view text = call.TextView(0, converted[0]);
    const std::string_view character = call.ArgCount() == 3 ? call.TextView(1, converted[1]) : " ";
    const std::string_view side = call.ArgCount() == 3 ? call.RawText(2) : "B";
    const auto set = text::Characters(character);
    if (set.size() != 1) {
        throw OracleError("ORA-30001: trim set should have only one character");
    }
    call.ReturnText(Stripped(text, set, side != "T", side != "L"));
}

// LTRIM/RTRIM(s [, set]): the characters of set (default a blank) off one end.
template <bool Leading>
void TrimEnd(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const std::string text = call.Text(0);
    const std::string setText = call.ArgCount() == 2 ? call.Text(1) : std::string(" ");
    call.ReturnText(Stripped(text, text::Characters(setText), Leading, !Leading));
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_lpad", 2, 3, Invoke<Pad<true>>},
    FunctionSpec{"ora_rpad", 2, 3, Invoke<Pad<false>>},
    FunctionSpec{"ora_trim", 1, 3, Invoke<Trim>},
    FunctionSpec{"ora_ltrim", 1, 2, Invoke<TrimEnd<true>>},
    FunctionSpec{"ora_rtrim", 1, 2, Invoke<TrimEnd<false>>},
};

}  // namespace

std::span<const FunctionSpec> PadTrimFunctions() {
    return kFunctions;
}

}  // namespace oracle
