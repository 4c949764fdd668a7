// BlockMemory: one block of the row store's memory, left unzeroed. Small blocks come from the
// heap; large ones are mapped from the system on a huge-page boundary and offered to the kernel
// for huge pages, so that filling 100 MiB of rows takes a page fault per 2 MiB instead of one per
// 4 KiB, and closing the query gives the memory straight back.
#pragma once

#include <cstddef>

namespace db {

class BlockMemory {
  public:
    // From this size on a block is mapped on its own.
    static constexpr std::size_t kMappedBytes = std::size_t{2} << 20;

    BlockMemory() = default;
    explicit BlockMemory(std::size_t bytes);
    ~BlockMemory();
    BlockMemory(BlockMemory&& other) noexcept;
    BlockMemory& operator=(BlockMemory&& other) noexcept;
    BlockMemory(const BlockMemory&) = delete;
    BlockMemory& operator=(const BlockMemory&) = delete;

    unsigned char* Data() const { return data_; }
    std::size_t Size() const { return size_; }

  private:
    void Free();

    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace db
