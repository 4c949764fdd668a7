// Typed binds, execution, column description and typed reads of ODBC statements.
#include "database/engines/odbc/OdbcStatement.h"

#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "database/core/DatabaseError.h"
#include "database/core/DateTime.h"
#include "database/engines/odbc/DriverNumberText.h"
#include "database/engines/odbc/NumericStruct.h"
#include "database/engines/odbc/OdbcDiagnostics.h"
#include "database/engines/odbc/Utf16.h"
#include "database/engines/odbc/WidePieces.h"
#include "text/AsciiCase.h"

namespace db {
namespace {

bool IsDateType(const std::string& type) {
    const std::string upper = text::AsciiUpper(type);
    return upper == "DATE" || upper.find("TIMESTAMP") != std::string::npos ||
           upper.find("DATETIME") != std::string::npos;
}

// A declared type with numeric affinity that a SQLite data source still describes as text.
bool IsNumericType(const std::string& type) {
    const std::string upper = text::AsciiUpper(type);
    for (const char* part : {"NUMBER", "NUMERIC", "DECIMAL", "REAL", "FLOA", "DOUB"}) {
        if (upper.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A day count of the stand-in's DATE columns, which the driver writes with 15 significant
// digits: a DATE holds whole seconds, so the count is snapped back to its second.
Variant WholeSeconds(const Variant& dayCount) {
    if (dayCount.Type() != VariantType::Double) {
        return dayCount;
    }
    return Variant(std::round(dayCount.ToDouble() * 86400.0) / 86400.0);
}

Variant FromTimestamp(const SQL_TIMESTAMP_STRUCT& t) {
    return Variant::FromDateTime(EncodeDateTime({t.year, t.month, t.day, t.hour, t.minute, t.second,
                                                 static_cast<int>(t.fraction / 1000000)}));
}

// A block holds this many bytes of buffers at most, and this many rows.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
constexpr SQLULEN kBlockRows = 256;
// A declared text size the buffers take as they are; a larger one (a LONG, a CLOB) is read in
// pieces.
constexpr SQLULEN kLongestBoundText = 4000;
// The text of any number of the server (38 digits, sign, point and exponent) fits this.
constexpr SQLLEN kNumberTextUnits = 64;
// Where a column's values may outgrow its buffer, one row is fetched at a time, each text into
// this many units first; a longer one is read again whole with SQLGetData.
constexpr SQLLEN kUncertainTextUnits = 1024;

}  // namespace

OdbcStatement::OdbcStatement(std::shared_ptr<OdbcSession> session,
                             std::shared_ptr<const OdbcPlan> plan)
    : session_(std::move(session)), plan_(std::move(plan)) {
    try {
        for (const auto& statement : plan_->statements) {
            stmts_.push_back(session_->Acquire(statement.text));
        }
    } catch (...) {
        for (std::size_t i = 0; i < stmts_.size(); ++i) {
            session_->Release(*plan_, i, stmts_[i]);
        }
        throw;
    }
}

OdbcStatement::~OdbcStatement() {
    for (std::size_t i = 0; i < stmts_.size(); ++i) {
        session_->Release(*plan_, i, stmts_[i]);
    }
}

void OdbcStatement::Bind(int position, const Variant& value) {
    if (position < 1) {
        throw ComponentError("Bind position out of range: " + std::to_string(position));
    }
    if (static_cast<std::size_t>(position) >= binds_.size()) {
        binds_.resize(static_cast<std::size_t>(position) + 1);
    }
    binds_[static_cast<std::size_t>(position)] = value;
}

void OdbcStatement::Fail(SQLHSTMT stmt) const {
    session_->Fail(SQL_HANDLE_STMT, stmt);
}

void OdbcStatement::Run(std::size_t index) {
    SQLHSTMT stmt = stmts_[index];
    SQLFreeStmt(stmt, SQL_CLOSE);
    SQLFreeStmt(stmt, SQL_RESET_PARAMS);
    const auto& occurrences = plan_->statements[index].occurrences;
    std::vector<ParameterBinding> bindings;
    bindings.reserve(occurrences.size());
    for (std::size_t k = 0; k < occurrences.size(); ++k) {
        const auto occurrence = static_cast<std::size_t>(occurrences[k]);
        const Variant& value = occurrence < binds_.size() ? binds_[occurrence] : Variant();
        bindings.push_back(BindingOf(value, session_->Binds()));
        if (!OdbcSucceeded(
                BindParameter(stmt, static_cast<SQLUSMALLINT>(k + 1), bindings.back()))) {
            Fail(stmt);
        }
    }
    const SQLRETURN rc = SQLExecute(stmt);
    if (!OdbcSucceeded(rc) && rc != SQL_NO_DATA) {
        Fail(stmt);
    }
}

void OdbcStatement::Execute() {
    columns_.clear();
    readings_.clear();
    read_.clear();
    cursor_ = false;
    done_ = false;
    for (std::size_t i = 0; i < stmts_.size(); ++i) {
        Run(i);
        SQLSMALLINT count = 0;
        const bool last = i + 1 == stmts_.size();
        if (last && plan_->returnsRows && OdbcSucceeded(SQLNumResultCols(stmts_[i], &count)) &&
            count > 0) {
            Describe(stmts_[i]);
            cursor_ = true;
            return;
        }
        SQLFreeStmt(stmts_[i], SQL_CLOSE);
    }
    done_ = true;
}

OdbcStatement::Reading OdbcStatement::ReadingOf(const ColumnDescription& column,
                                                const std::string& declaredType) const {
    const OdbcDialect* dialect = session_->Dialect();
    const SQLSMALLINT type = column.type;
    if (IsDateType(declaredType) || type == SQL_TYPE_DATE || type == SQL_TYPE_TIMESTAMP ||
        type == SQL_DATE || type == SQL_TIMESTAMP) {
        return dialect && dialect->datesAsDayCounts ? Reading::DayCount : Reading::Timestamp;
    }
    Reading typed = Reading::Text;
    switch (type) {
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
        case SQL_BIT:
            typed = Reading::Integer;
            break;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            typed = Reading::Double;
            break;
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            typed = Reading::Decimal;
            break;
        default:
            break;
    }
    if (!dialect || !dialect->typesEachValue) {
        // A NUMBER declared with a scale of its own holds no more fraction than that: it comes
        // exact in the driver's decimal struct. Any other (a NUMBER without precision, every
        // expression's result) may be described with a scale that would cut its digits, and is
        // read as its text, in either decimal notation.
        const bool declaredScale = column.digits > 0 && column.size <= 38 &&
                                   static_cast<SQLULEN>(column.digits) <= column.size;
        return typed == Reading::Decimal && declaredScale && session_->Binds() == BindRules::Server
                   ? Reading::ExactDecimal
                   : typed;
    }
    // The source types each value, and its driver may guess an expression's type from the first
    // row: numbers are read as their text, each value as the number or text it is.
    return typed != Reading::Text || IsNumericType(declaredType) ? Reading::Decimal : Reading::Text;
}

void OdbcStatement::Describe(SQLHSTMT stmt) {
    SQLSMALLINT count = 0;
    SQLNumResultCols(stmt, &count);
    narrow_ = session_->Text() == TextCalls::Utf8;
    ColumnBlock::Unbind(stmt);  // what an earlier run bound, before the row descriptor is set
    std::vector<CellBinding> bindings;
    bool allFit = true;
    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c) {
        const auto column = DescribeColumn(stmt, c, session_->Text());
        if (!column) {
            Fail(stmt);
        }
        ColumnInfo info;
        info.name = column->name;
        const auto& known = plan_->columnTypes;
        const std::size_t index = c - 1u;
        info.declaredType =
            index < known.size() && !known[index].empty() ? known[index] : column->typeName;
        const Reading reading = ReadingOf(*column, info.declaredType);
        if (reading == Reading::ExactDecimal) {
            AskForNumeric(stmt, c, *column);
        }
        bool fits = true;
        bindings.push_back(CellBindingOf(reading, *column, fits));
        allFit = allFit && fits;
        columns_.push_back(std::move(info));
        readings_.push_back(reading);
    }
    BindBlock(stmt, std::move(bindings), allFit);
}

CellBinding OdbcStatement::CellBindingOf(Reading reading, const ColumnDescription& column,
                                         bool& fits) const {
    fits = true;
    switch (reading) {
        case Reading::Integer:
            return {SQL_C_SBIGINT, sizeof(std::int64_t)};
        case Reading::Double:
            return {SQL_C_DOUBLE, sizeof(double)};
        case Reading::Timestamp:
            return {SQL_C_TYPE_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT)};
        case Reading::ExactDecimal:
            // Read with SQLGetData through the row descriptor's precision and scale.
            fits = false;
            return {};
        case Reading::Text:
        case Reading::Decimal:
        case Reading::DayCount:
            break;
    }
    // A text's declared size counts characters: a character takes up to four bytes of UTF-8,
    // two units of UTF-16. Only a source that holds its values to their declared sizes has
    // texts that surely fit.
    const bool sizesHold = session_->DeclaredSizesHold();
    SQLLEN units = kUncertainTextUnits;
    if (sizesHold && reading == Reading::Text && column.size > 0 &&
        column.size <= kLongestBoundText) {
        units = static_cast<SQLLEN>(column.size) * (narrow_ ? 4 : 2);
    } else if (sizesHold && reading != Reading::Text) {
        units = kNumberTextUnits;
    } else {
        fits = false;
    }
    const SQLLEN unitBytes = narrow_ ? 1 : static_cast<SQLLEN>(sizeof(SQLWCHAR));
    return {static_cast<SQLSMALLINT>(narrow_ ? SQL_C_CHAR : SQL_C_WCHAR), (units + 1) * unitBytes};
}

void OdbcStatement::BindBlock(SQLHSTMT stmt, std::vector<CellBinding> bindings, bool allFit) {
    SQLULEN rows = 1;
    if (allFit) {
        std::size_t rowBytes = 0;
        for (const auto& binding : bindings) {
            rowBytes += static_cast<std::size_t>(binding.cellBytes) + sizeof(SQLLEN);
        }
        rows = std::clamp<SQLULEN>(kBlockBytes / std::max<std::size_t>(rowBytes, 1), 1, kBlockRows);
    } else if (!session_->ReadsBoundColumnsAgain()) {
        // A text cut by its buffer could not be read again, nor an unbound column before a
        // bound one: every cell is read with SQLGetData.
        for (auto& binding : bindings) {
            binding = {};
        }
    }
    if (!OdbcSucceeded(block_.Bind(stmt, bindings, rows))) {
        Fail(stmt);
    }
    blockRow_ = 0;
    read_.assign(bindings.size(), std::nullopt);
}

void OdbcStatement::AskForNumeric(SQLHSTMT stmt, SQLUSMALLINT number,
                                  const ColumnDescription& column) const {
    // SQLGetData into SQL_C_NUMERIC takes the driver's default scale (0); through SQL_ARD_TYPE it
    // takes the precision and scale of the column's row descriptor record, set here.
    SQLHDESC ard = SQL_NULL_HANDLE;
    SQLRETURN rc = SQLGetStmtAttr(stmt, SQL_ATTR_APP_ROW_DESC, &ard, 0, nullptr);
    const std::pair<SQLSMALLINT, SQLLEN> fields[] = {
        {SQL_DESC_TYPE, SQL_C_NUMERIC},
        {SQL_DESC_PRECISION, static_cast<SQLLEN>(column.size)},
        {SQL_DESC_SCALE, column.digits},
    };
    for (const auto& [field, value] : fields) {
        if (!OdbcSucceeded(rc)) {
            break;
        }
        rc = SQLSetDescField(ard, static_cast<SQLSMALLINT>(number), field,
                             reinterpret_cast<SQLPOINTER>(value), 0);
    }
    if (!OdbcSucceeded(rc)) {
        ThrowOdbcError(SQL_HANDLE_DESC, ard, session_->Text());
    }
}

bool OdbcStatement::Next() {
    if (done_ || !cursor_) {
        return false;
    }
    SQLHSTMT stmt = stmts_.back();
    if (++blockRow_ >= block_.Rows()) {
        const SQLRETURN rc = block_.Fetch(stmt);
        if (rc == SQL_NO_DATA || (OdbcSucceeded(rc) && block_.Rows() == 0)) {
            done_ = true;
            SQLFreeStmt(stmt, SQL_CLOSE);
            return false;
        }
        if (!OdbcSucceeded(rc)) {
            Fail(stmt);
        }
        blockRow_ = 0;
    }
    // Cells the block does not hold whole, read in column order while the row is current.
    for (int c = 0; c < ColumnCount(); ++c) {
        auto& cell = read_[static_cast<std::size_t>(c)];
        cell.reset();
        const bool cut = block_.Bound(c) && block_.Indicator(c, blockRow_) != SQL_NULL_DATA &&
                         block_.Cut(c, blockRow_);
        if (cut && block_.Capacity() > 1) {
            // Inside a block SQLGetData reads no row but the driver's own: rather no value than
            // the beginning of one.
            const std::string& name = columns_[static_cast<std::size_t>(c)].name;
            throw DatabaseError(Failure::TextLongerThanDeclared,
                                "column " + name + " holds a text longer than its declared size",
                                {name});
        }
        if (cut || !block_.Bound(c)) {
            cell = Read(stmt, c);
        }
    }
    return true;
}

Variant OdbcStatement::Value(int index) const {
    const auto& cell = read_.at(static_cast<std::size_t>(index));
    return cell ? *cell : FromBlock(index);
}

CellView OdbcStatement::Cell(int index, Variant& holder) const {
    const auto& cell = read_.at(static_cast<std::size_t>(index));
    if (cell) {
        return CellView::Of(*cell);
    }
    const SQLLEN indicator = block_.Indicator(index, blockRow_);
    if (narrow_ && readings_[static_cast<std::size_t>(index)] == Reading::Text &&
        indicator != SQL_NULL_DATA) {
        CellView view;
        view.type = VariantType::Text;
        view.text = std::string_view(reinterpret_cast<const char*>(block_.Data(index, blockRow_)),
                                     static_cast<std::size_t>(indicator));
        return view;
    }
    holder = FromBlock(index);
    return CellView::Of(holder);
}

Variant OdbcStatement::FromBlock(int column) const {
    const SQLLEN indicator = block_.Indicator(column, blockRow_);
    if (indicator == SQL_NULL_DATA) {
        return Variant();
    }
    const unsigned char* data = block_.Data(column, blockRow_);
    switch (readings_[static_cast<std::size_t>(column)]) {
        case Reading::Integer: {
            std::int64_t value = 0;
            std::memcpy(&value, data, sizeof value);
            return Variant(value);
        }
        case Reading::Double: {
            double value = 0;
            std::memcpy(&value, data, sizeof value);
            return Variant(value);
        }
        case Reading::Timestamp: {
            SQL_TIMESTAMP_STRUCT t{};
            std::memcpy(&t, data, sizeof t);
            return FromTimestamp(t);
        }
        case Reading::ExactDecimal:  // never bound
        case Reading::Text:
        case Reading::Decimal:
        case Reading::DayCount:
            break;
    }
    const auto length = static_cast<std::size_t>(indicator);
    if (narrow_) {
        return FromText(column, std::string(reinterpret_cast<const char*>(data), length));
    }
    std::u16string wide(length / sizeof(SQLWCHAR), u'\0');
    std::memcpy(wide.data(), data, wide.size() * sizeof(SQLWCHAR));
    return FromText(column, Utf8FromUtf16(wide));
}

Variant OdbcStatement::Read(SQLHSTMT stmt, int column) const {
    const auto number = static_cast<SQLUSMALLINT>(column + 1);
    const Reading reading = readings_[static_cast<std::size_t>(column)];
    SQLLEN indicator = 0;
    switch (reading) {
        case Reading::Integer: {
            std::int64_t value = 0;
            if (!OdbcSucceeded(SQLGetData(stmt, number, SQL_C_SBIGINT, &value, 0, &indicator))) {
                Fail(stmt);
            }
            return indicator == SQL_NULL_DATA ? Variant() : Variant(value);
        }
        case Reading::Double: {
            double value = 0;
            if (!OdbcSucceeded(SQLGetData(stmt, number, SQL_C_DOUBLE, &value, 0, &indicator))) {
                Fail(stmt);
            }
            return indicator == SQL_NULL_DATA ? Variant() : Variant(value);
        }
        case Reading::ExactDecimal: {
            SQL_NUMERIC_STRUCT value{};
            if (!OdbcSucceeded(
                    SQLGetData(stmt, number, SQL_ARD_TYPE, &value, sizeof value, &indicator))) {
                Fail(stmt);
            }
            return indicator == SQL_NULL_DATA ? Variant() : VariantFromNumeric(value);
        }
        case Reading::Timestamp: {
            SQL_TIMESTAMP_STRUCT t{};
            if (!OdbcSucceeded(
                    SQLGetData(stmt, number, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &indicator))) {
                Fail(stmt);
            }
            return indicator == SQL_NULL_DATA ? Variant() : FromTimestamp(t);
        }
        case Reading::Text:
        case Reading::Decimal:
        case Reading::DayCount:
            break;
    }
    // Text in pieces of any length; numbers and day counts as their exact text.
    const auto checked = [&](SQLRETURN rc) {
        if (!OdbcSucceeded(rc) && rc != SQL_NO_DATA) {
            Fail(stmt);
        }
        return rc;
    };
    const auto text =
        narrow_ ? ReadNarrowText([&](SQLCHAR* buffer, SQLLEN bytes, SQLLEN* length) {
            return checked(SQLGetData(stmt, number, SQL_C_CHAR, buffer, bytes, length));
        })
                : ReadWideText([&](SQLWCHAR* buffer, SQLLEN bytes, SQLLEN* length) {
                      return checked(SQLGetData(stmt, number, SQL_C_WCHAR, buffer, bytes, length));
                  });
    if (!text) {
        return Variant();
    }
    return FromText(column, *text);
}

Variant OdbcStatement::FromText(int column, std::string text) const {
    const Reading reading = readings_[static_cast<std::size_t>(column)];
    if (reading == Reading::Text) {
        return Variant(std::move(text));
    }
    const auto value = NumberFromDriverText(text);
    const OdbcDialect* dialect = session_->Dialect();
    if (!value && !(dialect && dialect->typesEachValue)) {
        // A NUMBER column of the server holds numbers only: text here would reach the screens
        // as a number field that is none.
        const std::string& name = columns_[static_cast<std::size_t>(column)].name;
        throw DatabaseError(Failure::UnreadableNumber,
                            "column " + name + " brought no number: \"" + text + "\"",
                            {name, text});
    }
    // A source that types each value keeps a text in a column of numeric type: it stays text.
    const Variant read = value ? *value : Variant(std::move(text));
    return reading == Reading::DayCount ? WholeSeconds(read) : read;
}

}  // namespace db
