// Pieces of a DATE's text that the translator can take from one TO_CHAR call. The box queries
// cut 'DD/MM/YYYY' into its day, month and year and join them again:
//   SUBSTR(TO_CHAR(d, 'DD/MM/YYYY'), 1, 2) || SUBSTR(TO_CHAR(d, 'DD/MM/YYYY'), 4, 2) || ...
// which is TO_CHAR(d, 'DDMMYYYY'), one call instead of seven on every row. This holds only for
// format elements of one width for every date (DD, MM, YYYY, HH24, MI, SS and punctuation: the
// runtime refuses years outside 1-9999) and a value known to be a DATE (a DATE column the
// schema names, as ora_date marks it, or TO_DATE): TO_CHAR of a text with a date model is an
// error that names its model.
#pragma once

#include <optional>
#include <string>

#include "oracle/ast/Expr.h"

namespace oracle::emitter {

struct DatePiece {
    const ast::Expr* date;  // the DATE value, an ora_date or ora_to_date call
    std::string format;     // fixed-width elements and punctuation
};

// TO_CHAR(date, model) or SUBSTR(TO_CHAR(date, model), p, n) whose cut falls on element bounds
// and holds one element at least, as the piece of the date's text it gives.
std::optional<DatePiece> AsDatePiece(const ast::Expr& e);

// The piece that `first` || `second` gives, when both are of the same date.
std::optional<DatePiece> Joined(const DatePiece& first, const DatePiece& second);

}  // namespace oracle::emitter
