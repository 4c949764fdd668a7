// A SQLite connection for the tests of the stand-in ERP: the schema created (for in-memory or
// new files), the ERP routines registered, and short ways to run SQL and read one value or the
// error a statement fails with.
#pragma once

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "erp/Routines.h"
#include "erp/Schema.h"

namespace erp_test {

class ErpConnection {
  public:
    enum class Schema { Create, Existing };

    explicit ErpConnection(const std::string& path = ":memory:", Schema schema = Schema::Create) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + path);
        }
        if (schema == Schema::Create) {
            erp::CreateSchema(db_);
        }
        erp::RegisterErpRoutines(db_);
    }
    ~ErpConnection() { sqlite3_close_v2(db_); }
    ErpConnection(const ErpConnection&) = delete;
    ErpConnection& operator=(const ErpConnection&) = delete;

    sqlite3* get() const { return db_; }

    void Exec(const std::string& sql) const {
        const std::string error = Error(sql);
        if (!error.empty()) {
            throw std::runtime_error(sql + ": " + error);
        }
    }

    // The first column of the first row as text; nullopt for NULL or no row.
    std::optional<std::string> Text(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        }
        std::optional<std::string> value;
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        const std::string message = sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            throw std::runtime_error(sql + ": " + message);
        }
        return value;
    }

    // The message a statement fails with, or the empty text when it runs through.
    std::string Error(const std::string& sql) const {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
            return "";
        }
        std::string text = message != nullptr ? message : "unknown error";
        sqlite3_free(message);
        return text;
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace erp_test
