// Binding by occurrence (?N), stepping and reading SQLite values into variants.
#include "database/engines/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include <cstdlib>

#include "database/core/DatabaseError.h"

namespace db {

SqliteStatement::SqliteStatement(std::shared_ptr<SqliteSession> session,
                                 std::shared_ptr<const oracle::Translation> translation)
    : session_(std::move(session)), translation_(std::move(translation)) {
    try {
        for (const auto& text : translation_->statements) {
            stmts_.push_back(session_->Acquire(text));
        }
    } catch (...) {
        for (std::size_t i = 0; i < stmts_.size(); ++i) {
            session_->Release(translation_->statements[i], stmts_[i]);
        }
        throw;
    }
}

SqliteStatement::~SqliteStatement() {
    for (std::size_t i = 0; i < stmts_.size(); ++i) {
        session_->Release(translation_->statements[i], stmts_[i]);
    }
}

void SqliteStatement::Bind(int position, const Variant& value) {
    if (position < 1) {
        throw ComponentError("Bind position out of range: " + std::to_string(position));
    }
    if (static_cast<std::size_t>(position) >= binds_.size()) {
        binds_.resize(static_cast<std::size_t>(position) + 1);
    }
    binds_[static_cast<std::size_t>(position)] = value;
}

void SqliteStatement::BindAll(sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int k = 1; k <= count; ++k) {
        const char* name = sqlite3_bind_parameter_name(stmt, k);
        const std::size_t position = name && name[0] == '?' ? std::strtoul(name + 1, nullptr, 10)
                                                            : static_cast<std::size_t>(k);
        if (position >= binds_.size()) {
            continue;  // left NULL
        }
        const Variant& v = binds_[position];
        int rc = SQLITE_OK;
        switch (v.Type()) {
            case VariantType::Null:
                rc = sqlite3_bind_null(stmt, k);
                break;
            case VariantType::Int32:
            case VariantType::Int64:
            case VariantType::Bool:
                rc = sqlite3_bind_int64(stmt, k, v.ToInt64());
                break;
            case VariantType::Double:
            case VariantType::DateTime:
                rc = sqlite3_bind_double(stmt, k, v.ToDouble());
                break;
            case VariantType::Text: {
                const std::string text = v.ToString();
                rc = sqlite3_bind_text(stmt, k, text.data(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
        }
        if (rc != SQLITE_OK) {
            session_->Fail();
        }
    }
}

bool SqliteStatement::Step(sqlite3_stmt* stmt) {
    SqliteSession::Call call(*session_);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    session_->Fail();
}

void SqliteStatement::Execute() {
    columns_.clear();
    done_ = false;
    for (std::size_t i = 0; i < stmts_.size(); ++i) {
        BindAll(stmts_[i]);
        const bool isCursor = i + 1 == stmts_.size() && translation_->returnsRows &&
                              sqlite3_column_count(stmts_[i]) > 0;
        if (isCursor) {
            const int n = sqlite3_column_count(stmts_[i]);
            for (int c = 0; c < n; ++c) {
                ColumnInfo info;
                info.name = sqlite3_column_name(stmts_[i], c);
                const auto& types = translation_->columnTypes;
                if (static_cast<std::size_t>(c) < types.size() && !types[c].empty()) {
                    info.declaredType = types[c];
                } else if (const char* decl = sqlite3_column_decltype(stmts_[i], c)) {
                    info.declaredType = decl;
                }
                columns_.push_back(std::move(info));
            }
            return;
        }
        while (Step(stmts_[i])) {
        }
    }
    done_ = true;
}

bool SqliteStatement::Next() {
    if (done_ || stmts_.empty()) {
        return false;
    }
    if (!Step(stmts_.back())) {
        done_ = true;
        return false;
    }
    return true;
}

Variant SqliteStatement::Value(int index) const {
    Variant unused;
    return Cell(index, unused).ToVariant();
}

namespace {

// SQLite's text stays valid until the statement steps again.
CellView CellOf(sqlite3_stmt* stmt, int index) {
    CellView cell;
    switch (sqlite3_column_type(stmt, index)) {
        case SQLITE_INTEGER:
            cell.type = VariantType::Int64;
            cell.integer = sqlite3_column_int64(stmt, index);
            break;
        case SQLITE_FLOAT:
            cell.type = VariantType::Double;
            cell.real = sqlite3_column_double(stmt, index);
            break;
        case SQLITE_NULL:
            break;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
            cell.type = VariantType::Text;
            cell.text =
                std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)));
            break;
        }
    }
    return cell;
}

}  // namespace

CellView SqliteStatement::Cell(int index, Variant& /*holder*/) const {
    return CellOf(stmts_.back(), index);
}

void SqliteStatement::Cells(CellView* cells, Variant* /*holders*/) const {
    sqlite3_stmt* stmt = stmts_.back();
    const int columns = ColumnCount();
    for (int c = 0; c < columns; ++c) {
        cells[c] = CellOf(stmt, c);
    }
}

}  // namespace db
