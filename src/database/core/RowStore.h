// RowStore: the rows a query has fetched, packed in blocks: per row one type byte and one
// 8-byte slot per column (the number itself, or where the text lies in the block's text area),
// the texts of a block side by side. Reads hand out views into the blocks, never copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/core/CellView.h"

namespace db {

class RowStore {
  public:
    // Drops every row and takes rows of `columns` cells from now on; the first block's memory
    // is kept for the rows to come (a forward-only query keeps one row at a time in it).
    void Reset(int columns);
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Appends one row of Columns() cells; texts are copied into the store.
    void Append(const CellView* cells);
    // A view into the store, valid until the next Reset.
    CellView At(int row, int column) const;

  private:
    struct Block {
        int firstRow = 0;
        int rows = 0;
        std::vector<unsigned char> fixed;  // rows of rowBytes_: type bytes, then slots
        std::vector<char> texts;
    };
    Block& BlockFor(std::size_t rowBytes, std::size_t textBytes);
    const Block& BlockOf(int row) const;

    int columns_ = 0;
    std::size_t slotsAt_ = 0;   // where a row's slots start, after its type bytes
    std::size_t rowBytes_ = 0;  // fixed bytes per row
    int count_ = 0;
    std::vector<Block> blocks_;
    mutable std::size_t lastBlock_ = 0;  // rows are mostly read near the last one read
};

}  // namespace db
