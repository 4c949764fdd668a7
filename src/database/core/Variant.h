// Variant: the value type of fields, parameters and routine results. Null, 32- and 64-bit
// integers, double, UTF-8 text, date-time (days since 1899-12-30) and Boolean.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace db {

enum class VariantType { Null, Int32, Int64, Double, Text, DateTime, Bool };

const char* VariantTypeName(VariantType t);

// A conversion that cannot be made ("abc" or Null to a number).
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Variant {
  public:
    Variant() = default;
    Variant(std::int32_t v) : value_(v) {}
    Variant(std::int64_t v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(bool v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}
    static Variant FromDateTime(double days) { return Variant(DateTimeValue{days}); }

    VariantType Type() const { return static_cast<VariantType>(value_.index()); }
    bool IsNull() const { return Type() == VariantType::Null; }
    // The text of a Text value in place; empty for every other type.
    std::string_view TextView() const {
        const auto* text = std::get_if<std::string>(&value_);
        return text ? std::string_view(*text) : std::string_view();
    }

    // Standard variant-to-text: integers as their digits, Null as "", doubles in their shortest
    // round-trip form with the module's decimal separator, dates in the short date format (and
    // the time when it is not midnight), Booleans as True/False.
    std::string ToString() const;
    double ToDouble() const;
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    double ToDateTime() const;
    bool ToBool() const;

    bool operator==(const Variant& other) const { return value_ == other.value_; }

  private:
    struct DateTimeValue {
        double days;
        bool operator==(const DateTimeValue&) const = default;
    };
    explicit Variant(DateTimeValue v) : value_(v) {}
    [[noreturn]] void Fail(VariantType target) const;

    std::variant<std::monostate, std::int32_t, std::int64_t, double, std::string, DateTimeValue,
                 bool>
        value_;
};

// Shortest decimal text that reads back as `v`, with `decimalSeparator` ("0.1", "1e+20" never:
// always positional notation).
std::string ShortestDecimal(double v, char decimalSeparator);

}  // namespace db
