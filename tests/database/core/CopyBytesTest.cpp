// The inline copy of short values: every length around its thresholds, at every alignment,
// copies exactly the bytes memcpy would and writes nothing beside them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "database/core/CopyBytes.h"

namespace db {
namespace {

TEST(CopyBytesTest, EveryLengthAtEveryAlignmentCopiesExactlyItsBytes) {
    std::array<unsigned char, 256> source{};
    for (std::size_t i = 0; i < source.size(); ++i) {
        source[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    for (std::size_t n = 0; n <= 80; ++n) {
        for (std::size_t from = 0; from < 8; ++from) {
            for (std::size_t to = 0; to < 8; ++to) {
                std::array<unsigned char, 256> copied;
                copied.fill(0xEE);
                std::array<unsigned char, 256> expected = copied;
                std::memcpy(expected.data() + 16 + to, source.data() + from, n);
                CopyBytes(copied.data() + 16 + to, source.data() + from, n);
                ASSERT_EQ(copied, expected) << n << " bytes from +" << from << " to +" << to;
            }
        }
    }
}

}  // namespace
}  // namespace db
