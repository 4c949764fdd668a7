// A result column of an open query, read at the query's current row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/core/CellView.h"
#include "database/core/Variant.h"

namespace db {

class Query;

enum class FieldType { String, Integer, Float, BCD, Date, DateTime, Boolean };

// The field type of a column from its declared type; `firstValue` decides when the engine
// declares none (an expression): a number is a Float, anything else a String.
FieldType FieldTypeOf(const std::string& declaredType, const Variant& firstValue);

class Field {
  public:
    // `currentRow` is the query's current row, one cell per column, which the query keeps up to
    // date as it moves and edits.
    Field(Query& query, const std::vector<CellView>& currentRow, int index, std::string name,
          FieldType type);

    const std::string& FieldName() const { return name_; }
    int Index() const { return index_; }
    FieldType DataType() const { return type_; }

    std::string DisplayLabel;
    // Numeric display format ("###,###,###,##0.000"); empty for the general form.
    std::string DisplayFormat;
    bool Visible = true;

    bool IsNull() const { return Cell().IsNull(); }
    // The value at the current row in place, valid until the query moves on; Value copies it.
    CellView Cell() const { return currentRow_[static_cast<std::size_t>(index_)]; }
    Variant Value() const { return Cell().ToVariant(); }
    Variant AsVariant() const { return Value(); }
    std::string AsString() const { return Cell().ToString(); }
    double AsFloat() const;
    std::int32_t AsInteger() const;
    double AsDateTime() const;
    bool AsBoolean() const;
    // The text a grid shows: the display format for numbers, the short date (and the time when
    // it is not midnight) for date-times, "" for Null.
    std::string DisplayText() const { return DisplayText(Value()); }
    // The same text for any value of this column (a grid shows rows other than the current one).
    std::string DisplayText(const Variant& value) const;

    // Changes the value in the query's edit buffer (cached updates: never the database).
    void SetValue(const Variant& value);

    // The value an engine delivered, converted to this field's type.
    Variant Convert(Variant raw) const;
    // The same for a cell read in place, in place: a cell whose type already fits stays as it
    // is, any other becomes the converted value, put into `holder` and viewed there.
    void FitCell(CellView& cell, Variant& holder) const {
        if (!(kept_ >> static_cast<unsigned>(cell.type) & 1u)) {
            cell = ConvertOther(cell, holder);
        }
    }

  private:
    CellView ConvertOther(CellView raw, Variant& holder) const;

    Query& query_;
    const std::vector<CellView>& currentRow_;
    int index_;
    std::string name_;
    FieldType type_;
    unsigned kept_;  // bit per VariantType a cell of keeps unconverted
};

}  // namespace db
