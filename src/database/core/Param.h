// A named parameter of a query: one value for every occurrence of its name in the text.
#pragma once

#include <cstdint>
#include <string>

#include "database/core/Variant.h"

namespace db {

class Param {
  public:
    explicit Param(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const Variant& Value() const { return value_; }
    // False until a value (Null included) was assigned.
    bool IsBound() const { return bound_; }

    void SetValue(const Variant& v) {
        value_ = v;
        bound_ = true;
    }
    void SetAsFloat(double v) { SetValue(Variant(v)); }
    void SetAsInteger(std::int32_t v) { SetValue(Variant(v)); }
    void SetAsString(const std::string& v) { SetValue(Variant(v)); }
    void SetAsDateTime(double v) { SetValue(Variant::FromDateTime(v)); }
    // Binds Null.
    void Clear() { SetValue(Variant()); }

  private:
    std::string name_;
    Variant value_;
    bool bound_ = false;
};

}  // namespace db
