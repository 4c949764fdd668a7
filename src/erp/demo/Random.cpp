// xoshiro256** seeded through splitmix64; bounded values by rejection, free of modulo bias.
#include "erp/demo/Random.h"

namespace erp::demo {
namespace {

// Spreads one seed over four state words, then steps that state to produce 64-bit values. Below
// turns them into a bounded range, and Between and Percent are built on Below, so a redraw there
// shifts the results that follow.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    for (auto& word : state_) {
        word = SplitMix(seed);
    }
}

std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

// The limit is the largest multiple of the bound that fits: for 10, the top six 64-bit values are
// redrawn. A bound of 0 would divide by zero.
std::int64_t Random::Below(std::int64_t bound) {
    const auto range = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value = Next();
    while (value >= limit) {
        value = Next();
    }
    return static_cast<std::int64_t>(value % range);
}

std::int64_t Random::Between(std::int64_t low, std::int64_t high) {
    return low + Below(high - low + 1);
}

bool Random::Percent(int chance) {
    return Below(100) < chance;
}

}  // namespace erp::demo
