/*
 * Works in characters rather than bytes, so neither a cut nor a fill splits a multi-byte UTF-8
 * character.
 */
#include "oracle/runtime/functions/PaddedText.h"

#include <algorithm>

#include "text/Utf8.h"

namespace oracle {

std::string PaddedText(std::string_view text, long long width, std::string_view pad, bool left) {
    constexpr long long kLongestText = 4000;
    if (width < 1 || text.empty() || pad.empty()) {
        return {};
    }
    // The width is at least 1 here, so the conversion to unsigned cannot wrap.
    const auto target = static_cast<std::size_t>(std::min(width, kLongestText));
    const std::size_t length = text::CharacterCount(text);
    if (length >= target) {
        return std::string(text.substr(0, text::CharacterOffset(text, target)));
    }
    const std::size_t missing = target - length;
    std::string out;
    if (!left) {
        out += text;
    }
    if (pad.size() == 1) {  // a blank or a zero, nearly always
        out.append(missing, pad.front());
    } else {
        const auto padCharacters = text::Characters(pad);
        // The pad can stop partway through a repetition: five missing characters with pad 'ab'
        // give 'ababa'.
        for (std::size_t i = 0; i < missing; ++i) {
            out += padCharacters[i % padCharacters.size()];
        }
    }
    if (left) {
        out += text;
    }
    return out;
}

}  // namespace oracle
