// The numeric edit's number texts: reading any text as a number, and the edit form (plain) and
// display form (thousands grouped) of a value, with the user's separators.
#pragma once

#include <QChar>
#include <QString>

namespace framework {

// Keeps the digits and the first decimal separator of `text` and reads them; a leading minus sign
// negates. Never fails: "1.234,56" reads 1234.56 under a comma separator, "1-2" reads 12, "" 0.
double TextToValue(const QString& text, QChar decimalSeparator);

// Optional minus sign, digits and, with decimals, the separator and exactly `decimals` digits.
QString EditForm(double value, int decimals, QChar decimalSeparator);
// The edit form with the thousands separator between groups of three integer digits.
QString DisplayForm(double value, int decimals, QChar decimalSeparator, QChar thousandSeparator);

// Whether `text` is exactly an edit form with `decimals` decimals (no leading zeros, no "-0").
bool IsEditForm(const QString& text, int decimals, QChar decimalSeparator);
// An edit form with the thousands separator put between its groups of three integer digits.
QString GroupThousands(const QString& editForm, QChar decimalSeparator, QChar thousandSeparator);

}  // namespace framework
