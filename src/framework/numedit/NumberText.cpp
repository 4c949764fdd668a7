// Number texts of the numeric edit, rounded half away from zero on the value's decimal form.
#include "framework/numedit/NumberText.h"

#include <QRegularExpression>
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
    QString rounded = QString::fromStdString(db::RoundDecimal(value, decimals, negative));
    rounded.replace(QLatin1Char('.'), decimalSeparator);
    return GroupThousands((negative ? QStringLiteral("-") : QString()) + rounded, decimalSeparator,
                          thousandSeparator);
}

bool IsEditForm(const QString& text, int decimals, QChar decimalSeparator) {
    const QString separator = QRegularExpression::escape(decimalSeparator);
    const QString fraction =
        decimals > 0 ? separator + QStringLiteral("[0-9]{%1}").arg(decimals) : QString();
    const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("-?(0|[1-9][0-9]*)") + fraction));
    const QRegularExpression negativeZero(
        QRegularExpression::anchoredPattern(QStringLiteral("-0(") + separator + "0*)?"));
    return form.match(text).hasMatch() && !negativeZero.match(text).hasMatch();
}

QString GroupThousands(const QString& editForm, QChar decimalSeparator, QChar thousandSeparator) {
    const bool negative = editForm.startsWith(QLatin1Char('-'));
    const QString unsignedText = negative ? editForm.mid(1) : editForm;
    const qsizetype point = unsignedText.indexOf(decimalSeparator);
    const QString integer = point < 0 ? unsignedText : unsignedText.left(point);
    QString text = negative ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (!thousandSeparator.isNull() && i > 0 && (integer.size() - i) % 3 == 0) {
            text += thousandSeparator;
        }
        text += integer[i];
    }
    return point < 0 ? text : text + unsignedText.mid(point);
}

}  // namespace framework
