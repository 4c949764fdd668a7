// Test connection and clock helpers shared by the function and session tests.
#include "support/OracleConnection.h"

#include <gtest/gtest.h>

#include <charconv>
#include <stdexcept>

#include "oracle/Translator.h"
#include "oracle/base/DialectError.h"
#include "oracle/runtime/calendar/LocalClock.h"
#include "oracle/runtime/functions/Functions.h"

namespace oracle::testing {
namespace {

DateTimeParts pinnedNow;
DateTimeParts PinnedNow() {
    return pinnedNow;
}

std::string Describe(sqlite3_stmt* statement) {
    switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_NULL:
            return "NULL";
        case SQLITE_INTEGER:
            return "int " + std::to_string(sqlite3_column_int64(statement, 0));
        case SQLITE_FLOAT: {
            // Shortest text that reads back as the same double.
            char buffer[40];
            const auto end =
                std::to_chars(buffer, buffer + sizeof buffer, sqlite3_column_double(statement, 0));
            return "real " + std::string(buffer, end.ptr);
        }
        default:
            return "[" +
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) +
                   "]";
    }
}

// The prepared statement with its values bound, or null (the error is the connection's).
sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql, const std::vector<Bind>& binds) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        return nullptr;
    }
    for (std::size_t i = 0; i < binds.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (const auto* n = std::get_if<long long>(&binds[i])) {
            sqlite3_bind_int64(statement, index, *n);
        } else if (const auto* d = std::get_if<double>(&binds[i])) {
            sqlite3_bind_double(statement, index, *d);
        } else if (const auto* s = std::get_if<std::string>(&binds[i])) {
            sqlite3_bind_text(statement, index, s->c_str(), -1, SQLITE_TRANSIENT);
        }
    }
    return statement;
}

}  // namespace

OracleConnection::OracleConnection() {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
        throw std::runtime_error("cannot open an in-memory database");
    }
    RegisterFunctions(db_);
}

OracleConnection::~OracleConnection() {
    sqlite3_close(db_);
}

std::string OracleConnection::Eval(const std::string& sql, const std::vector<Bind>& binds) const {
    sqlite3_stmt* statement = Prepare(db_, sql, binds);
    if (statement == nullptr) {
        return std::string("error: ") + sqlite3_errmsg(db_);
    }
    const int rc = sqlite3_step(statement);
    std::string result =
        rc == SQLITE_ROW ? Describe(statement) : std::string("error: ") + sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    return result;
}

std::string OracleConnection::AllRows(const std::string& sql,
                                      const std::vector<Bind>& binds) const {
    sqlite3_stmt* statement = Prepare(db_, sql, binds);
    if (statement == nullptr) {
        return std::string("error: ") + sqlite3_errmsg(db_);
    }
    std::string out;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        out += out.empty() ? "" : "; ";
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            out += c ? "," : "";
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_NULL:
                    out += "-";
                    break;
                case SQLITE_FLOAT: {
                    char buffer[40];
                    const auto end = std::to_chars(buffer, buffer + sizeof buffer,
                                                   sqlite3_column_double(statement, c));
                    out += std::string(buffer, end.ptr);
                    break;
                }
                default:
                    out += reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            }
        }
    }
    if (rc != SQLITE_DONE) {
        out = std::string("error: ") + sqlite3_errmsg(db_);
    }
    sqlite3_finalize(statement);
    return out;
}

void OracleConnection::Exec(const std::string& sql) const {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message != nullptr ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

void OracleConnection::UseDecimal(char decimal) const {
    NlsSettings nls = GetNls(db_);
    nls.decimal = decimal;
    nls.group = decimal == ',' ? '.' : ',';
    SetNls(db_, nls);
}

void ExpectResults(const OracleConnection& connection, const std::vector<SqlCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(connection.Eval(c.sql), c.expected) << c.sql;
    }
}

PinnedClock::PinnedClock(DateTimeParts now) {
    pinnedNow = now;
    SetLocalClock(PinnedNow);
}

PinnedClock::~PinnedClock() {
    SetLocalClock(nullptr);
}

std::string TranslatedRows(const OracleConnection& connection, const std::string& oracleSql,
                           const std::vector<Bind>& binds) {
    std::string statement;
    try {
        statement = Translate(oracleSql).statements.back();
    } catch (const DialectError& e) {
        return std::string("refused: ") + e.what();
    }
    return connection.AllRows(statement, binds);
}

}  // namespace oracle::testing
