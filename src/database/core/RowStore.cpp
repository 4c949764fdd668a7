// Packing rows into records in blocks and reading cells back from them.
#include "database/core/RowStore.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "database/core/CopyBytes.h"

namespace db {
namespace {

// Blocks start small, for the many queries of a few rows, and double up to a size where one
// more allocation per block costs nothing beside filling it.
constexpr std::size_t kFirstBlockBytes = std::size_t{64} << 10;
constexpr std::size_t kLargestBlockBytes = std::size_t{4} << 20;
constexpr std::size_t kIndexBytes = sizeof(std::uint32_t);
constexpr std::size_t kNumberBytes = 8;

std::size_t Align4(std::size_t n) {
    return (n + 3) & ~std::size_t{3};
}

std::uint32_t Load32(const unsigned char* at) {
    std::uint32_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void Store32(unsigned char* at, std::uint32_t v) {
    std::memcpy(at, &v, sizeof v);
}

// Where a number cell (`Cell` is CellView or const CellView) holds its 8 bytes: integers and
// Booleans in `integer`, the rest in `real`.
template <typename Cell>
auto* NumberOf(Cell& cell) {
    using Bytes = std::conditional_t<std::is_const_v<Cell>, const void, void>;
    const bool real = cell.type == VariantType::Double || cell.type == VariantType::DateTime;
    return real ? static_cast<Bytes*>(&cell.real) : static_cast<Bytes*>(&cell.integer);
}

// The value of a cell whose type byte is `type` and whose bytes are [begin, end) of `record`.
CellView Decode(unsigned char type, const unsigned char* record, std::size_t begin,
                std::size_t end) {
    CellView cell;
    cell.type = static_cast<VariantType>(type);
    if (cell.type == VariantType::Text) {
        cell.text = std::string_view(reinterpret_cast<const char*>(record + begin), end - begin);
    } else if (cell.type != VariantType::Null) {
        std::memcpy(NumberOf(cell), record + begin, kNumberBytes);
    }
    return cell;
}

std::size_t ValueBytes(const CellView& cell) {
    switch (cell.type) {
        case VariantType::Null:
            return 0;
        case VariantType::Text:
            return cell.text.size();
        default:
            return kNumberBytes;
    }
}

}  // namespace

void RowStore::Reset(int columns) {
    columns_ = columns;
    endsAt_ = Align4(static_cast<std::size_t>(columns));
    valuesAt_ = endsAt_ + kIndexBytes * static_cast<std::size_t>(columns);
    count_ = 0;
    lastBlock_ = 0;
    blocks_.clear();
}

RowStore::Block& RowStore::BlockFor(std::size_t recordBytes) {
    const std::size_t needed = recordBytes + kIndexBytes;
    if (!blocks_.empty()) {
        Block& last = blocks_.back();
        if (last.used + kIndexBytes * static_cast<std::size_t>(last.rows) + needed <=
            last.memory.Size()) {
            return last;
        }
    }
    if (needed > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("A row's texts exceed the size a row block can hold");
    }
    const std::size_t grown = blocks_.empty()
                                  ? kFirstBlockBytes
                                  : std::min(blocks_.back().memory.Size() * 2, kLargestBlockBytes);
    Block next;
    next.firstRow = count_;
    // Not zeroed: every byte is written before it is read, and pages never written stay free.
    next.memory = BlockMemory(std::max(grown, needed));
    blocks_.push_back(std::move(next));
    return blocks_.back();
}

void RowStore::Append(const CellView* cells) {
    std::size_t recordBytes = valuesAt_;
    for (int c = 0; c < columns_; ++c) {
        recordBytes += ValueBytes(cells[c]);
    }
    Block& block = BlockFor(recordBytes);
    unsigned char* record = block.memory.Data() + block.used;
    unsigned char* ends = record + endsAt_;
    std::size_t at = valuesAt_;
    for (int c = 0; c < columns_; ++c) {
        const CellView& cell = cells[c];
        record[c] = static_cast<unsigned char>(cell.type);
        if (cell.type == VariantType::Text) {
            CopyBytes(record + at, cell.text.data(), cell.text.size());
            at += cell.text.size();
        } else if (cell.type != VariantType::Null) {
            std::memcpy(record + at, NumberOf(cell), kNumberBytes);
            at += kNumberBytes;
        }
        Store32(ends + kIndexBytes * static_cast<std::size_t>(c), static_cast<std::uint32_t>(at));
    }
    ++block.rows;
    Store32(block.memory.Data() + block.memory.Size() -
                kIndexBytes * static_cast<std::size_t>(block.rows),
            static_cast<std::uint32_t>(block.used));
    block.used += recordBytes;
    ++count_;
}

const unsigned char* RowStore::RecordOf(int row) const {
    if (row < 0 || row >= count_) {
        throw std::out_of_range("Row " + std::to_string(row) + " is not in the fetched rows");
    }
    if (row < blocks_[lastBlock_].firstRow ||
        row >= blocks_[lastBlock_].firstRow + blocks_[lastBlock_].rows) {
        const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), row,
                                            [](int r, const Block& b) { return r < b.firstRow; });
        lastBlock_ = static_cast<std::size_t>(after - blocks_.begin()) - 1;
    }
    const Block& block = blocks_[lastBlock_];
    const std::size_t inBlock = static_cast<std::size_t>(row - block.firstRow) + 1;
    return block.memory.Data() +
           Load32(block.memory.Data() + block.memory.Size() - kIndexBytes * inBlock);
}

CellView RowStore::At(int row, int column) const {
    if (column < 0 || column >= columns_) {
        throw std::out_of_range("Column " + std::to_string(column) + " is not in the fetched rows");
    }
    const unsigned char* record = RecordOf(row);
    const unsigned char* ends = record + endsAt_;
    const std::size_t begin =
        column == 0 ? valuesAt_ : Load32(ends + kIndexBytes * static_cast<std::size_t>(column - 1));
    return Decode(record[column], record, begin,
                  Load32(ends + kIndexBytes * static_cast<std::size_t>(column)));
}

void RowStore::Read(int row, CellView* cells) const {
    const unsigned char* record = RecordOf(row);
    const unsigned char* ends = record + endsAt_;
    std::size_t begin = valuesAt_;
    for (int c = 0; c < columns_; ++c) {
        const std::size_t end = Load32(ends + kIndexBytes * static_cast<std::size_t>(c));
        cells[c] = Decode(record[c], record, begin, end);
        begin = end;
    }
}

}  // namespace db
