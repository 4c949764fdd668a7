// Packing rows into blocks and reading cells back from them.
#include "database/core/RowStore.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace db {
namespace {

// The first block grows up to this size; later blocks are sized from the block before them.
constexpr std::size_t kFirstBlockBytes = std::size_t{1} << 20;

std::size_t Align8(std::size_t n) {
    return (n + 7) & ~std::size_t{7};
}

// A block kept at more than an eighth above its size gives the rest back.
template <typename Vector>
void Trim(Vector& v) {
    if (v.capacity() - v.size() > v.capacity() / 8) {
        v.shrink_to_fit();
    }
}

}  // namespace

void RowStore::Reset(int columns) {
    columns_ = columns;
    slotsAt_ = Align8(static_cast<std::size_t>(columns));
    rowBytes_ = slotsAt_ + 8 * static_cast<std::size_t>(columns);
    count_ = 0;
    lastBlock_ = 0;
    if (blocks_.size() > 1) {
        blocks_.resize(1);
    }
    if (!blocks_.empty()) {
        blocks_[0].rows = 0;
        blocks_[0].fixed.clear();
        blocks_[0].texts.clear();
    }
}

RowStore::Block& RowStore::BlockFor(std::size_t rowBytes, std::size_t textBytes) {
    if (blocks_.empty()) {
        blocks_.emplace_back();
        return blocks_.back();
    }
    Block& last = blocks_.back();
    const bool full =
        blocks_.size() == 1
            ? last.fixed.size() + last.texts.size() + rowBytes + textBytes > kFirstBlockBytes
            : last.fixed.size() + rowBytes > last.fixed.capacity() ||
                  last.texts.size() + textBytes > last.texts.capacity();
    if (!full || last.rows == 0) {
        return last;
    }
    Trim(last.fixed);
    Trim(last.texts);
    // A closed block tells the shape of the rows: the next one holds about as many, and is
    // reserved whole so that it never moves while it fills.
    const std::size_t fixedBytes = last.fixed.size() + last.fixed.size() / 16 + rowBytes;
    const std::size_t textBytesNext = last.texts.size() + last.texts.size() / 16 + textBytes;
    Block next;
    next.firstRow = count_;
    next.fixed.reserve(fixedBytes);
    next.texts.reserve(textBytesNext);
    blocks_.push_back(std::move(next));
    return blocks_.back();
}

void RowStore::Append(const CellView* cells) {
    std::size_t textBytes = 0;
    for (int c = 0; c < columns_; ++c) {
        textBytes += cells[c].type == VariantType::Text ? cells[c].text.size() : 0;
    }
    Block& block = BlockFor(rowBytes_, textBytes);
    if (block.texts.size() + textBytes > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("A row's texts exceed the size a row block can hold");
    }
    const std::size_t at = block.fixed.size();
    block.fixed.resize(at + rowBytes_);
    unsigned char* types = block.fixed.data() + at;
    unsigned char* slots = types + slotsAt_;
    for (int c = 0; c < columns_; ++c) {
        const CellView& cell = cells[c];
        types[c] = static_cast<unsigned char>(cell.type);
        unsigned char* slot = slots + 8 * static_cast<std::size_t>(c);
        switch (cell.type) {
            case VariantType::Null:
                std::memset(slot, 0, 8);
                break;
            case VariantType::Int32:
            case VariantType::Int64:
            case VariantType::Bool:
                std::memcpy(slot, &cell.integer, 8);
                break;
            case VariantType::Double:
            case VariantType::DateTime:
                std::memcpy(slot, &cell.real, 8);
                break;
            case VariantType::Text: {
                const auto offset = static_cast<std::uint32_t>(block.texts.size());
                const auto length = static_cast<std::uint32_t>(cell.text.size());
                block.texts.insert(block.texts.end(), cell.text.begin(), cell.text.end());
                std::memcpy(slot, &offset, 4);
                std::memcpy(slot + 4, &length, 4);
                break;
            }
        }
    }
    ++block.rows;
    ++count_;
}

const RowStore::Block& RowStore::BlockOf(int row) const {
    const Block& cached = blocks_[lastBlock_];
    if (row >= cached.firstRow && row < cached.firstRow + cached.rows) {
        return cached;
    }
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), row,
                                        [](int r, const Block& b) { return r < b.firstRow; });
    lastBlock_ = static_cast<std::size_t>(after - blocks_.begin()) - 1;
    return blocks_[lastBlock_];
}

CellView RowStore::At(int row, int column) const {
    if (row < 0 || row >= count_ || column < 0 || column >= columns_) {
        throw std::out_of_range("Row " + std::to_string(row) + ", column " +
                                std::to_string(column) + " is not in the fetched rows");
    }
    const Block& block = BlockOf(row);
    const unsigned char* types =
        block.fixed.data() + static_cast<std::size_t>(row - block.firstRow) * rowBytes_;
    const unsigned char* slot = types + slotsAt_ + 8 * static_cast<std::size_t>(column);
    CellView cell;
    cell.type = static_cast<VariantType>(types[column]);
    switch (cell.type) {
        case VariantType::Null:
            break;
        case VariantType::Int32:
        case VariantType::Int64:
        case VariantType::Bool:
            std::memcpy(&cell.integer, slot, 8);
            break;
        case VariantType::Double:
        case VariantType::DateTime:
            std::memcpy(&cell.real, slot, 8);
            break;
        case VariantType::Text: {
            std::uint32_t offset = 0;
            std::uint32_t length = 0;
            std::memcpy(&offset, slot, 4);
            std::memcpy(&length, slot + 4, 4);
            cell.text = std::string_view(block.texts.data() + offset, length);
            break;
        }
    }
    return cell;
}

}  // namespace db
