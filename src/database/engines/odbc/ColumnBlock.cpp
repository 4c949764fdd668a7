// Binding a block's buffers and reading what a fetch left in them.
#include "database/engines/odbc/ColumnBlock.h"

#include <sqlext.h>

namespace db {

SQLRETURN ColumnBlock::Bind(SQLHSTMT stmt, const std::vector<CellBinding>& columns, SQLULEN rows) {
    fetched_ = 0;
    status_.assign(rows, SQL_ROW_NOROW);
    columns_.assign(columns.size(), {});
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Column& c = columns_[i];
        c.binding = columns[i];
        c.indicators.assign(rows, 0);
        if (c.binding.cType == 0) {
            continue;
        }
        c.data.assign(rows * static_cast<std::size_t>(c.binding.cellBytes), 0);
        const SQLRETURN rc = SQLBindCol(stmt, static_cast<SQLUSMALLINT>(i + 1), c.binding.cType,
                                        c.data.data(), c.binding.cellBytes, c.indicators.data());
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) {
            return rc;
        }
    }
    SQLRETURN rc = SQLSetStmtAttr(stmt, SQL_ATTR_ROW_BIND_TYPE,
                                  reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0);
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
        rc = SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(rows), 0);
    }
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
        rc = SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0);
    }
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
        rc = SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, status_.data(), 0);
    }
    return rc;
}

SQLRETURN ColumnBlock::Fetch(SQLHSTMT stmt) {
    fetched_ = 0;
    const SQLRETURN rc = SQLFetch(stmt);
    if (rc == SQL_NO_DATA) {
        fetched_ = 0;
        return rc;
    }
    for (SQLULEN row = 0; rc == SQL_SUCCESS_WITH_INFO && row < fetched_; ++row) {
        if (status_[row] == SQL_ROW_ERROR) {
            return SQL_ERROR;
        }
    }
    return rc;
}

bool ColumnBlock::Cut(int column, SQLULEN row) const {
    const CellBinding& binding = columns_[Index(column)].binding;
    SQLLEN terminator = 0;
    if (binding.cType == SQL_C_CHAR) {
        terminator = 1;
    } else if (binding.cType == SQL_C_WCHAR) {
        terminator = sizeof(SQLWCHAR);
    } else {
        return false;  // a number or a date fills its cell whole
    }
    const SQLLEN indicator = Indicator(column, row);
    return indicator == SQL_NO_TOTAL || indicator > binding.cellBytes - terminator;
}

void ColumnBlock::Unbind(SQLHSTMT stmt) {
    SQLFreeStmt(stmt, SQL_UNBIND);
    SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN{1}), 0);
    SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
    SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
}

}  // namespace db
