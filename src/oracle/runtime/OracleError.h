// The error a function raises when Oracle would raise one: its text is Oracle's message
// ("ORA-01722: invalid number"), which the SQLite statement then fails with.
#pragma once

#include <stdexcept>
#include <string>

namespace oracle {

class OracleError : public std::runtime_error {
  public:
    explicit OracleError(const std::string& message) : std::runtime_error(message) {}
};

// A format element or argument form that Oracle knows but this layer does not implement. It is
// refused loudly rather than formatted in some approximate way.
class UnsupportedError : public OracleError {
  public:
    explicit UnsupportedError(const std::string& message) : OracleError(message) {}
};

namespace ora {
inline constexpr const char* kInvalidNumber = "ORA-01722: invalid number";
inline constexpr const char* kDivisorIsZero = "ORA-01476: divisor is equal to zero";
inline constexpr const char* kInvalidNumberFormat = "ORA-01481: invalid number format model";
inline constexpr const char* kNumericOverflow = "ORA-01426: numeric overflow";
inline constexpr const char* kDateFormatNotRecognized = "ORA-01821: date format not recognized";
inline constexpr const char* kConcatenationTooLong =
    "ORA-01489: result of string concatenation is too long";
}  // namespace ora

}  // namespace oracle
