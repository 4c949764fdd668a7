// The blank-padded collation: the common length byte by byte, then the rest of the longer value
// against blanks.
#include "oracle/runtime/functions/BlankPadded.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace oracle {

int CompareBlankPadded(int leftSize, const void* left, int rightSize, const void* right) {
    const auto common = static_cast<std::size_t>(std::min(leftSize, rightSize));
    if (const int order = std::memcmp(left, right, common); order != 0) {
        return order;
    }
    const bool leftLonger = leftSize > rightSize;
    const auto* rest = static_cast<const unsigned char*>(leftLonger ? left : right);
    const auto size = static_cast<std::size_t>(std::max(leftSize, rightSize));
    for (std::size_t i = common; i < size; ++i) {
        if (rest[i] != ' ') {
            const int longerOrder = rest[i] < ' ' ? -1 : 1;
            return leftLonger ? longerOrder : -longerOrder;
        }
    }
    return 0;
}

void RegisterBlankPaddedCollation(sqlite3* db) {
    const int rc = sqlite3_create_collation_v2(
        db, kBlankPaddedCollation, SQLITE_UTF8, nullptr,
        [](void*, int leftSize, const void* left, int rightSize, const void* right) {
            return CompareBlankPadded(leftSize, left, rightSize, right);
        },
        nullptr);
    if (rc != SQLITE_OK) {
        throw std::runtime_error(std::string("registering the ") + kBlankPaddedCollation +
                                 " collation: " + sqlite3_errmsg(db));
    }
    // The Bloom filter SQLite puts before the automatic index of a join hashes the key's bytes,
    // whatever the comparison's collation: 'ab   ' would never find 'ab' (SQLite 3.40 joins on a
    // collated column lose rows that way). Without it the join keeps its automatic index and
    // finds every match; the filter only saved index probes. 0x00080000 is SQLite's flag of
    // that optimisation (SQLITE_BloomFilter, not in the public header).
    constexpr int kBloomFilterOptimisation = 0x00080000;
    sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, db, kBloomFilterOptimisation);
}

}  // namespace oracle
