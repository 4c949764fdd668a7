// Field texts for reports: the field's display text, or the element's own format for numbers
// and dates.
#include "reports/engine/DataPipeline.h"

#include "database/core/DateTime.h"
#include "database/core/FormatFloat.h"
#include "database/core/FormatSettings.h"
#include "database/core/Query.h"

namespace reports {

void QueryPipeline::First() {
    // A forward-only query cannot go back to its first row: a second walk reads it anew.
    if (query_.Active() && query_.UniDirectional && query_.RecNo() > 1) {
        query_.Close();
    }
    if (!query_.Active()) {
        query_.Open();
    }
    query_.First();
}

void QueryPipeline::Next() {
    query_.Next();
}

bool QueryPipeline::Eof() const {
    return query_.Eof();
}

std::string QueryPipeline::Text(const std::string& field, const std::string& displayFormat) {
    const db::Field& f = query_.FieldByName(field);
    if (displayFormat.empty() || f.IsNull()) {
        return f.DisplayText();
    }
    const auto& settings = db::Formats();
    switch (f.DataType()) {
        case db::FieldType::Date:
        case db::FieldType::DateTime:
            return db::FormatDate(f.AsDateTime(), displayFormat, settings.dateSeparator);
        case db::FieldType::Integer:
        case db::FieldType::Float:
        case db::FieldType::BCD:
            return db::FormatFloat(displayFormat, f.AsFloat(), settings.decimalSeparator,
                                   settings.thousandSeparator);
        default:
            return f.DisplayText();
    }
}

std::optional<double> QueryPipeline::Number(const std::string& field) {
    const db::Field& f = query_.FieldByName(field);
    if (f.IsNull()) {
        return std::nullopt;
    }
    return f.AsFloat();
}

}  // namespace reports
