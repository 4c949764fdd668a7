// Character (not byte) positions in UTF-8 text: Oracle's string functions count characters.
// Malformed bytes count as one character each, so no input can make these loop or overrun.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace oracle::utf8 {

inline bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Byte length of the character that starts at text[pos].
inline std::size_t CharSize(std::string_view text, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < text.size() && end - pos < 4 &&
           IsContinuation(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return end - pos;
}

inline std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharSize(text, pos)) {
        ++count;
    }
    return count;
}

// Byte offset of character number `index` (0-based); text.size() when past the end.
inline std::size_t Offset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (; pos < text.size() && index > 0; --index) {
        pos += CharSize(text, pos);
    }
    return pos;
}

// The characters of `text`, each as a view into it.
inline std::vector<std::string_view> Chars(std::string_view text) {
    std::vector<std::string_view> chars;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t size = CharSize(text, pos);
        chars.push_back(text.substr(pos, size));
        pos += size;
    }
    return chars;
}

}  // namespace oracle::utf8
