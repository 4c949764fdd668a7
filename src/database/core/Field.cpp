// Field typing, typed reads (Null reads as 0 or "" like the platform's fields) and display text.
#include "database/core/Field.h"

#include "database/core/DateTime.h"
#include "database/core/FormatFloat.h"
#include "database/core/FormatSettings.h"
#include "database/core/Query.h"
#include "text/AsciiCase.h"

namespace db {
namespace {

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

}  // namespace

FieldType FieldTypeOf(const std::string& declaredType, const Variant& firstValue) {
    const std::string t = text::AsciiUpper(declaredType);
    if (Contains(t, "TIMESTAMP") || Contains(t, "DATETIME") || t == "DATE") {
        return FieldType::DateTime;
    }
    if (Contains(t, "BOOL")) {
        return FieldType::Boolean;
    }
    if (Contains(t, "INT")) {
        return FieldType::Integer;
    }
    if (Contains(t, "DECIMAL") || Contains(t, "NUMERIC")) {
        return FieldType::BCD;
    }
    if (Contains(t, "NUMBER") || Contains(t, "REAL") || Contains(t, "FLOA") ||
        Contains(t, "DOUB")) {
        return FieldType::Float;
    }
    if (!t.empty()) {
        return FieldType::String;
    }
    switch (firstValue.Type()) {
        case VariantType::Int32:
        case VariantType::Int64:
        case VariantType::Double:
            return FieldType::Float;
        case VariantType::DateTime:
            return FieldType::DateTime;
        default:
            return FieldType::String;
    }
}

namespace {

unsigned Bit(VariantType t) {
    return 1u << static_cast<unsigned>(t);
}

// The cell types a field of `type` takes as they come: those Convert would give back unchanged.
unsigned KeptTypes(FieldType type) {
    const unsigned null = Bit(VariantType::Null);
    switch (type) {
        case FieldType::String:
            return null | Bit(VariantType::Text);
        case FieldType::Float:
        case FieldType::BCD:
            return null | Bit(VariantType::Text) | Bit(VariantType::Double);
        case FieldType::Integer:
            return null | Bit(VariantType::Int32);
        case FieldType::Date:
        case FieldType::DateTime:
            return null | Bit(VariantType::DateTime);
        case FieldType::Boolean:
            return null | Bit(VariantType::Bool);
    }
    return null;
}

}  // namespace

Field::Field(Query& query, const std::vector<CellView>& currentRow, int index, std::string name,
             FieldType type)
    : DisplayLabel(name),
      query_(query),
      currentRow_(currentRow),
      index_(index),
      name_(std::move(name)),
      type_(type),
      kept_(KeptTypes(type)) {}

double Field::AsFloat() const {
    const CellView cell = Cell();
    return cell.IsNull() ? 0.0 : cell.ToDouble();
}
std::int32_t Field::AsInteger() const {
    return IsNull() ? 0 : Value().ToInt32();
}
double Field::AsDateTime() const {
    return IsNull() ? 0.0 : Value().ToDateTime();
}
bool Field::AsBoolean() const {
    return !IsNull() && Value().ToBool();
}

std::string Field::DisplayText(const Variant& v) const {
    if (v.IsNull()) {
        return "";
    }
    const auto& f = Formats();
    switch (type_) {
        case FieldType::Integer:
        case FieldType::Float:
        case FieldType::BCD:
            if (!DisplayFormat.empty()) {
                return FormatFloat(DisplayFormat, v.ToDouble(), f.decimalSeparator,
                                   f.thousandSeparator);
            }
            return v.ToString();
        case FieldType::Date:
            return FormatDate(v.ToDateTime(), f.shortDateFormat, f.dateSeparator);
        default:
            return v.ToString();
    }
}

void Field::SetValue(const Variant& value) {
    query_.SetEditValue(index_, Convert(value));
}

Variant Field::Convert(Variant raw) const {
    if (raw.IsNull()) {
        return raw;
    }
    switch (type_) {
        case FieldType::DateTime:
        case FieldType::Date:
            return Variant::FromDateTime(raw.ToDateTime());
        case FieldType::Integer: {
            const std::int64_t v = raw.ToInt64();
            return v == static_cast<std::int32_t>(v) ? Variant(static_cast<std::int32_t>(v))
                                                     : Variant(v);
        }
        case FieldType::Float:
        case FieldType::BCD:
            if (raw.Type() == VariantType::Text) {
                return raw;
            }
            return Variant(raw.ToDouble());
        case FieldType::Boolean:
            return Variant(raw.ToBool());
        case FieldType::String:
            if (raw.Type() == VariantType::Text) {
                return raw;
            }
            return Variant(raw.ToString());
    }
    return raw;
}

CellView Field::ConvertOther(CellView raw, Variant& holder) const {
    if (raw.type == VariantType::Int64 && type_ == FieldType::Integer) {
        if (raw.integer == static_cast<std::int32_t>(raw.integer)) {
            raw.type = VariantType::Int32;
        }
        return raw;
    }
    holder = Convert(raw.ToVariant());
    return CellView::Of(holder);
}

}  // namespace db
