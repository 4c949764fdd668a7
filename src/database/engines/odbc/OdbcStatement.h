// A statement on ODBC: the plan's driver statements run in order with typed binds, the last one
// is the cursor; its rows are read forward in blocks of bound buffers, each column in the type
// its description asks for.
#pragma once

#include <sql.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/engines/odbc/ColumnBlock.h"
#include "database/engines/odbc/OdbcSession.h"

namespace db {

class OdbcStatement : public Statement {
  public:
    OdbcStatement(std::shared_ptr<OdbcSession> session, std::shared_ptr<const OdbcPlan> plan);
    ~OdbcStatement() override;

    void Bind(int position, const Variant& value) override;
    void Execute() override;
    bool Next() override;
    int ColumnCount() const override { return static_cast<int>(columns_.size()); }
    const ColumnInfo& Column(int index) const override { return columns_.at(index); }
    Variant Value(int index) const override;
    // A text the driver gave as UTF-8 is lent from the block until the next Next().
    CellView Cell(int index, Variant& holder) const override;

  private:
    // How a column is read: its driver type decides the C type asked for.
    enum class Reading { Text, Integer, Double, Decimal, ExactDecimal, Timestamp, DayCount };

    // Binds the values of statement `index` and executes it.
    void Run(std::size_t index);
    Reading ReadingOf(const ColumnDescription& column, const std::string& declaredType) const;
    void Describe(SQLHSTMT stmt);
    // The buffer a column is bound to: its cells' C type and size, and whether every value of
    // the column fits it (then it may be fetched many rows at a time).
    CellBinding CellBindingOf(Reading reading, const ColumnDescription& column, bool& fits) const;
    void BindBlock(SQLHSTMT stmt, std::vector<CellBinding> bindings, bool allFit);
    void AskForNumeric(SQLHSTMT stmt, SQLUSMALLINT number, const ColumnDescription& column) const;
    // A cell of the current row from its bound buffer.
    Variant FromBlock(int column) const;
    // A cell of the current row with SQLGetData: an unbound column, or a text cut by its buffer.
    Variant Read(SQLHSTMT stmt, int column) const;
    // The value a column's text stands for: the text itself, or the number it spells.
    Variant FromText(int column, std::string text) const;
    [[noreturn]] void Fail(SQLHSTMT stmt) const;

    std::shared_ptr<OdbcSession> session_;
    std::shared_ptr<const OdbcPlan> plan_;
    std::vector<SQLHSTMT> stmts_;
    std::vector<Variant> binds_;  // by 1-based occurrence; index 0 unused
    std::vector<ColumnInfo> columns_;
    std::vector<Reading> readings_;
    bool narrow_ = false;  // texts come as SQL_C_CHAR in UTF-8, else as SQL_C_WCHAR
    ColumnBlock block_;
    SQLULEN blockRow_ = 0;
    // The cells of the current row read with SQLGetData, by column.
    std::vector<std::optional<Variant>> read_;
    bool cursor_ = false;
    bool done_ = false;
};

}  // namespace db
