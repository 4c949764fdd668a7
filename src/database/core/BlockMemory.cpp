// Heap blocks and mapped, huge-page-aligned blocks.
#include "database/core/BlockMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

namespace db {
namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// A mapping of `bytes` starting on a huge-page boundary: a larger one is mapped and its
// unaligned ends are given back.
unsigned char* MapAligned(std::size_t bytes) {
    const std::size_t mapped = bytes + kHugePageBytes;
    void* at = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(at);
    const std::uintptr_t aligned = (begin + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    if (aligned > begin) {
        munmap(at, aligned - begin);
    }
    const std::uintptr_t end = begin + mapped;
    if (end > aligned + bytes) {
        munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
    }
    // Only advice: without transparent huge pages the block is an ordinary mapping.
    madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<unsigned char*>(aligned);
}

}  // namespace

BlockMemory::BlockMemory(std::size_t bytes) : size_(bytes), mapped_(bytes >= kMappedBytes) {
    data_ = mapped_ ? MapAligned(bytes) : new unsigned char[bytes];
}

BlockMemory::~BlockMemory() {
    Free();
}

BlockMemory::BlockMemory(BlockMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(other.mapped_) {}

BlockMemory& BlockMemory::operator=(BlockMemory&& other) noexcept {
    if (this != &other) {
        Free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = other.mapped_;
    }
    return *this;
}

void BlockMemory::Free() {
    if (!data_) {
        return;
    }
    if (mapped_) {
        munmap(data_, size_);
    } else {
        delete[] data_;
    }
    data_ = nullptr;
}

}  // namespace db
