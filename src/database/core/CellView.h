// CellView: one value read in place, from an engine's current row, a row block or a Variant,
// without copying its text; it lives only as long as what it views.
#pragma once

#include <cstdint>
#include <string_view>

#include "database/core/Variant.h"

namespace db {

struct CellView {
    VariantType type = VariantType::Null;
    // Int32, Int64 and Bool (0 or 1) read here; Double and DateTime in `real`.
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;

    static CellView Of(const Variant& value);
    bool IsNull() const { return type == VariantType::Null; }
    // The owning copy, the same Variant the cell was read from.
    Variant ToVariant() const;
    // Variant::ToString and ToDouble, without a Variant for texts and doubles.
    std::string ToString() const;
    double ToDouble() const;
};

}  // namespace db
