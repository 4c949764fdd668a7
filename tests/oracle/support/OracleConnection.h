// An in-memory SQLite connection with the ora_* functions registered, and a one-value query
// helper whose answer shows type and blanks: "[text]" (brackets make blanks visible), "int 5",
// "real 0.5", "NULL", or "error: <message>".
#pragma once

#include <sqlite3.h>

#include <string>
#include <variant>
#include <vector>

#include "oracle/runtime/calendar/DateTime.h"
#include "oracle/runtime/session/Nls.h"

namespace oracle::testing {

using Bind = std::variant<std::nullptr_t, long long, double, std::string>;

class OracleConnection {
  public:
    OracleConnection();
    ~OracleConnection();
    OracleConnection(const OracleConnection&) = delete;
    OracleConnection& operator=(const OracleConnection&) = delete;

    sqlite3* db() const { return db_; }
    std::string Eval(const std::string& sql, const std::vector<Bind>& binds = {}) const;
    void Exec(const std::string& sql) const;
    // Every row of the query: values as SQLite's text ("-" for NULL, REALs shortest), separated
    // by ",", rows by "; "; or "error: <message>".
    std::string AllRows(const std::string& sql, const std::vector<Bind>& binds = {}) const;
    // Sets the session's decimal and group characters (',' makes '.' the group character).
    void UseDecimal(char decimal) const;

  private:
    sqlite3* db_ = nullptr;
};

// One statement and the description Eval must give of its first value.
struct SqlCase {
    const char* sql;
    const char* expected;
};

// Evaluates each case on `connection` and reports every mismatch with its statement.
void ExpectResults(const OracleConnection& connection, const std::vector<SqlCase>& cases);

// The rows of an Oracle statement as the translator runs it (AllRows), or "refused: <message>"
// when the translator refuses it.
std::string TranslatedRows(const OracleConnection& connection, const std::string& oracleSql,
                           const std::vector<Bind>& binds = {});

// Pins the clock that SYSDATE and TO_DATE's defaults read, for the life of the object.
class PinnedClock {
  public:
    explicit PinnedClock(DateTimeParts now);
    ~PinnedClock();
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
};

}  // namespace oracle::testing
