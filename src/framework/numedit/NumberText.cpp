// Number texts of the numeric edit, rounded half away from zero on the value's decimal form.
#include "framework/numedit/NumberText.h"

#include <charconv>
#include <string>

#include "database/core/FormatFloat.h"

namespace framework {

double TextToValue(const QString& text, QChar decimalSeparator) {
    std::string buffer = "0";
    bool hasSeparator = false;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            buffer += static_cast<char>(c.unicode());
        } else if (c == decimalSeparator && !hasSeparator) {
            buffer += '.';
            hasSeparator = true;
        }
    }
    double value = 0;
    std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (buffer != "0" && text.startsWith(QLatin1Char('-'))) {
        value = -value;
    }
    return value;
}

QString EditForm(double value, int decimals, QChar decimalSeparator) {
    return DisplayForm(value, decimals, decimalSeparator, QChar());
}

QString DisplayForm(double value, int decimals, QChar decimalSeparator, QChar thousandSeparator) {
    bool negative = false;
    const QString rounded = QString::fromStdString(db::RoundDecimal(value, decimals, negative));
    const qsizetype point = rounded.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? rounded : rounded.left(point);
    QString text = negative ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (!thousandSeparator.isNull() && i > 0 && (integer.size() - i) % 3 == 0) {
            text += thousandSeparator;
        }
        text += integer[i];
    }
    if (point >= 0) {
        text += decimalSeparator + rounded.mid(point + 1);
    }
    return text;
}

}  // namespace framework
