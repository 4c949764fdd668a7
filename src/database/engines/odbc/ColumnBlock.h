// Column-wise bound buffers of a result: one array per column, a block of rows long, which one
// SQLFetch fills for the whole block (SQL_ATTR_ROW_ARRAY_SIZE, SQL_ATTR_ROWS_FETCHED_PTR), instead
// of one SQLGetData per cell. A column may stay unbound; its cells are then read with SQLGetData,
// which drivers allow only while the block is one row long (SQL_GD_BLOCK is rare: Debian's SQLite
// driver has it not, and its SQLSetPos moves a forward-only cursor past rows it never returned).
#pragma once

#include <sql.h>

#include <cstddef>
#include <vector>

namespace db {

struct CellBinding {
    SQLSMALLINT cType = 0;  // the C type asked for; 0 leaves the column unbound
    SQLLEN cellBytes = 0;   // the buffer of one cell, a text's terminator included
};

class ColumnBlock {
  public:
    // Binds the columns of `stmt` for blocks of `rows` rows; `stmt` has no other column bound
    // (see Unbind). Returns the driver's code: a failure leaves the statement's diagnostics.
    SQLRETURN Bind(SQLHSTMT stmt, const std::vector<CellBinding>& columns, SQLULEN rows);
    // The next block; SQL_NO_DATA past the last row. A row the driver could not give (its status
    // SQL_ROW_ERROR, the block's code SQL_SUCCESS_WITH_INFO) makes it SQL_ERROR.
    SQLRETURN Fetch(SQLHSTMT stmt);
    // The rows the last fetch gave, and the most a fetch gives.
    SQLULEN Rows() const { return fetched_; }
    SQLULEN Capacity() const { return status_.size(); }

    bool Bound(int column) const { return columns_[Index(column)].binding.cType != 0; }
    SQLLEN Indicator(int column, SQLULEN row) const {
        return columns_[Index(column)].indicators[row];
    }
    const unsigned char* Data(int column, SQLULEN row) const {
        const Column& c = columns_[Index(column)];
        return c.data.data() + row * static_cast<std::size_t>(c.binding.cellBytes);
    }
    // Whether a text cell did not fit its buffer: its bound bytes are only its beginning.
    bool Cut(int column, SQLULEN row) const;

    // Unbinds `stmt` and gives its block attributes their defaults, as a statement handle must be
    // before it is used again without these buffers. It also clears what the row descriptor's
    // records were told (SQL_DESC_PRECISION, ...): call it before setting them.
    static void Unbind(SQLHSTMT stmt);

  private:
    struct Column {
        CellBinding binding;
        std::vector<unsigned char> data;
        std::vector<SQLLEN> indicators;
    };
    static std::size_t Index(int column) { return static_cast<std::size_t>(column); }

    std::vector<Column> columns_;
    std::vector<SQLUSMALLINT> status_;
    SQLULEN fetched_ = 0;
};

}  // namespace db
