// A seeded generator whose sequence is the same on every platform and standard library (the
// standard distributions are not), so that a seed and a size always give the same database.
#pragma once

#include <cstdint>
#include <span>

namespace erp::demo {

class Random {
  public:
    explicit Random(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, bound); bound > 0.
    std::int64_t Below(std::int64_t bound);
    // Uniform in [low, high].
    std::int64_t Between(std::int64_t low, std::int64_t high);
    // True with the given chance in percent.
    bool Percent(int chance);

    template <typename T>
    const T& Pick(std::span<const T> items) {
        return items[static_cast<std::size_t>(Below(static_cast<std::int64_t>(items.size())))];
    }

  private:
    std::uint64_t state_[4];
};

}  // namespace erp::demo
