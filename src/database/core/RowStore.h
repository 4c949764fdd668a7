// RowStore: the rows a query has fetched, packed in blocks of memory. A row is one record: a type
// byte per column, then per column where its value ends, then the values side by side (a text's
// bytes, a number's 8 bytes, nothing for a Null). Records fill a block from its front and the
// block's index of where each record starts grows from its back, so a block is one allocation
// that never moves and nothing is zeroed or copied twice. Reads hand out views into the blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/core/BlockMemory.h"
#include "database/core/CellView.h"

namespace db {

class RowStore {
  public:
    // Drops every row and its memory, and takes rows of `columns` cells from now on.
    void Reset(int columns);
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Appends one row of Columns() cells; texts are copied into the store.
    void Append(const CellView* cells);
    // A view into the store, valid until the next Reset.
    CellView At(int row, int column) const;
    // Every cell of a row at once, `cells` one per column: views as At gives them.
    void Read(int row, CellView* cells) const;

  private:
    struct Block {
        int firstRow = 0;
        int rows = 0;
        std::size_t used = 0;  // record bytes from the front; the index takes 4 bytes a row
        BlockMemory memory;
    };
    Block& BlockFor(std::size_t recordBytes);
    // The record of a row, after checking that the row is in the store.
    const unsigned char* RecordOf(int row) const;

    int columns_ = 0;
    std::size_t endsAt_ = 0;    // where a record's value ends start, after its type bytes
    std::size_t valuesAt_ = 0;  // where its values start
    int count_ = 0;
    std::vector<Block> blocks_;
    mutable std::size_t lastBlock_ = 0;  // rows are mostly read near the last one read
};

}  // namespace db
