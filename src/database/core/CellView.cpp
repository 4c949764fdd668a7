// Between cells and Variants: the owning copy and back, and the common reads without one.
#include "database/core/CellView.h"

namespace db {

CellView CellView::Of(const Variant& value) {
    CellView cell;
    cell.type = value.Type();
    switch (cell.type) {
        case VariantType::Null:
            break;
        case VariantType::Int32:
        case VariantType::Int64:
            cell.integer = value.ToInt64();
            break;
        case VariantType::Bool:
            cell.integer = value.ToBool() ? 1 : 0;
            break;
        case VariantType::Double:
        case VariantType::DateTime:
            cell.real = value.ToDouble();
            break;
        case VariantType::Text:
            cell.text = value.TextView();
            break;
    }
    return cell;
}

Variant CellView::ToVariant() const {
    switch (type) {
        case VariantType::Null:
            return Variant();
        case VariantType::Int32:
            return Variant(static_cast<std::int32_t>(integer));
        case VariantType::Int64:
            return Variant(integer);
        case VariantType::Bool:
            return Variant(integer != 0);
        case VariantType::Double:
            return Variant(real);
        case VariantType::DateTime:
            return Variant::FromDateTime(real);
        case VariantType::Text:
            return Variant(std::string(text));
    }
    return Variant();
}

std::string CellView::ToString() const {
    return type == VariantType::Text ? std::string(text) : ToVariant().ToString();
}

double CellView::ToDouble() const {
    return type == VariantType::Double ? real : ToVariant().ToDouble();
}

}  // namespace db
