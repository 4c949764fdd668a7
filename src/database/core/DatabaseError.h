// Errors of the database layer. Each carries the driver's own text and codes, or the engine's own
// finding as a kind with what it concerns and a technical English text, never a password in
// them; the layers above decide what the user reads.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "database/core/Secrets.h"

namespace db {

// What failed. Each kind's comment lists its subjects, in order.
enum class Failure {
    Driver,  // the driver's own error, or a layer's without a kind: the message as given
    Sqlite,  // SQLite's own error (embedded or a SQLite data source): its message, its result code
    NoDiagnostic,                // an ODBC call failed and the driver said nothing
    NoDatabaseFile,              // no database file given
    CannotOpenDatabase,          // the file; SQLite's message (the code is SQLite's)
    InvalidSessionHandle,        // a null session handle
    OdbcSessionForSqlite,        // the host's session is ODBC, the module set up for SQLite
    SessionSetup,                // the file; SQLite's message or empty; the failed step
    NoOdbcSource,                // no ODBC data source configured
    NulInConnectionString,       // the connection string holds a null character
    UnsafeConnectionValue,       // the attribute whose value holds ';', '{' or '}'
    DriverManagerUnavailable,    // the driver manager's environment could not be made
    ConnectionUnavailable,       // no connection handle could be made
    ConnectionRefused,           // the driver's diagnostics or empty; what was tried
    NotDriverManagerConnection,  // the handle received is no connection of the driver manager
    SessionNotConnected,         // the driver's diagnostics or empty
    TextLongerThanDeclared,      // the column
    UnreadableNumber,            // the column; the text it brought
    NumberBeyondDouble,          // a number the driver sent does not fit a double
    NonFiniteNumber,             // an infinite or NaN value to send
    NumberBeyondNumber,          // the number, beyond the range of a NUMBER
};

class DatabaseError : public std::runtime_error {
  public:
    // The driver's error, or a layer's without a kind of its own.
    explicit DatabaseError(const std::string& message, int code = 0, std::string state = {})
        : DatabaseError(Failure::Driver, message, {}, code, std::move(state)) {}
    // `technical` is the English text for logs and developers; `subjects` are what the failure
    // concerns, in the order its kind lists them.
    DatabaseError(Failure failure, const std::string& technical, std::vector<std::string> subjects,
                  int code = 0, std::string state = {})
        : std::runtime_error(WithoutSecrets(technical)),
          failure_(failure),
          subjects_(std::move(subjects)),
          code_(code),
          state_(std::move(state)) {
        for (auto& subject : subjects_) {
            subject = WithoutSecrets(subject);
        }
    }
    Failure failure() const { return failure_; }
    const std::vector<std::string>& subjects() const { return subjects_; }
    // The subject at `index`, empty when the failure has fewer.
    std::string Subject(std::size_t index) const {
        return index < subjects_.size() ? subjects_[index] : std::string();
    }
    // The engine's error code (SQLite extended result code, ODBC native error), 0 when none.
    int code() const { return code_; }
    // The SQLSTATE of an ODBC error, kept out of the message's text; empty when none.
    const std::string& state() const { return state_; }

  private:
    Failure failure_;
    std::vector<std::string> subjects_;
    int code_;
    std::string state_;
};

// Misuse of a component: unknown field or database name, changing a connected database's
// parameters, a parameter without value.
class ComponentError : public DatabaseError {
  public:
    using DatabaseError::DatabaseError;
};

}  // namespace db
