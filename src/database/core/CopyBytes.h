// CopyBytes: memcpy for the short values of a row's cells. Most cells hold a few dozen bytes, for
// which a library call costs more than the copy; these sizes are copied inline with two
// overlapping moves, longer ones go to memcpy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace db {

inline void CopyBytes(void* to, const void* from, std::size_t n) {
    auto* d = static_cast<unsigned char*>(to);
    const auto* s = static_cast<const unsigned char*>(from);
    // Copies [0, width) and [n - width, n) of a value `width` <= n <= 2 * width long.
    const auto pair = [&](auto word) {
        constexpr std::size_t width = sizeof word;
        decltype(word) head;
        decltype(word) tail;
        std::memcpy(&head, s, width);
        std::memcpy(&tail, s + n - width, width);
        std::memcpy(d, &head, width);
        std::memcpy(d + n - width, &tail, width);
    };
    struct Bytes16 {
        std::uint64_t half[2];
    };
    if (n >= 16 && n <= 32) {
        pair(Bytes16{});
    } else if (n >= 8 && n < 16) {
        pair(std::uint64_t{});
    } else if (n >= 4 && n < 8) {
        pair(std::uint32_t{});
    } else if (n > 0 && n < 4) {
        d[0] = s[0];
        d[n / 2] = s[n / 2];
        d[n - 1] = s[n - 1];
    } else if (n > 32) {
        std::memcpy(d, s, n);
    }
}

}  // namespace db
