// Filter, minus sign, decimal separator and decimal limit, in that order, then the typing itself.
#include "framework/numedit/NumEditKeys.h"

#include <Qt>
#include <algorithm>

#include "framework/numedit/NumberText.h"

namespace framework {
namespace {

bool Accepted(QChar key, QChar decimalSeparator) {
    return (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QLatin1Char('-') ||
           key == decimalSeparator || key == kBackspace || IsClipboardKey(key);
}

NumEditKeyResult Refuse(const NumEditState& state, QChar key) {
    return {state, true, false, key};
}

// The box's own typing of an accepted character: it replaces the selection, and backspace
// removes the selection or the character before the caret.
NumEditState Type(NumEditState s, QChar key) {
    if (IsClipboardKey(key)) {
        return s;
    }
    if (key == kBackspace) {
        if (s.selLength > 0) {
            s.text.remove(s.selStart, s.selLength);
        } else if (s.selStart > 0) {
            s.text.remove(--s.selStart, 1);
        }
    } else {
        s.text.replace(s.selStart, s.selLength, key);
        ++s.selStart;
    }
    s.selLength = 0;
    return s;
}

}  // namespace

bool IsClipboardKey(QChar key) {
    return key == kCtrlC || key == kCtrlV || key == kCtrlX;
}

NumEditKeyResult ApplyNumEditKey(const NumEditState& state, QChar key, int decimals,
                                 QChar decimalSeparator) {
    NumEditState s = state;
    s.selStart = std::clamp(s.selStart, 0, static_cast<int>(s.text.size()));
    s.selLength = std::clamp(s.selLength, 0, static_cast<int>(s.text.size()) - s.selStart);
    const bool allSelected = s.selLength == s.text.size();
    const double value = TextToValue(s.text, decimalSeparator);

    // 1. Filter.
    if (key == QLatin1Char(',') || key == QLatin1Char('.')) {
        key = decimalSeparator;
    }
    if (!Accepted(key, decimalSeparator)) {
        return Refuse(state, key);
    }
    if (value < 0 && s.selStart == 0 && s.selLength == 0 && key != QLatin1Char('-')) {
        return Refuse(state, key);  // nothing may be typed before the sign
    }
    if (key == decimalSeparator && decimals == 0) {
        return Refuse(state, key);
    }

    // 2. The minus sign toggles the sign, the caret keeping its place among the digits.
    if (key == QLatin1Char('-') && !allSelected) {
        if (value > 0) {
            s.text.prepend(QLatin1Char('-'));
            ++s.selStart;
        } else if (value < 0) {
            s.text.remove(0, 1);
            s.selStart = std::max(s.selStart - 1, 0);
        }
        s.selLength = 0;
        return {s, false, false, key};
    }

    // 3. One decimal separator, with at most `decimals` digits after it.
    const qsizetype separatorAt = s.text.indexOf(decimalSeparator);
    if (key == decimalSeparator && !allSelected) {
        if (separatorAt >= 0) {
            s.selStart = static_cast<int>(separatorAt) + 1;
            s.selLength = 0;
            return {s, false, false, key};
        }
        if (s.text.size() - s.selStart > decimals) {
            s.text.truncate(s.selStart + decimals);
            s.selLength = 0;
        }
    }

    // 4. A full decimal part: typing in it makes room by dropping the last digit; at its end the
    // character is refused. Backspace, copy and cut never add a character.
    const bool addsCharacter = key != kBackspace && key != kCtrlC && key != kCtrlX;
    if (addsCharacter && separatorAt >= 0 && s.selStart > separatorAt && s.selLength == 0 &&
        s.text.size() - separatorAt - 1 >= decimals) {
        if (s.selStart == s.text.size()) {
            return Refuse(state, key);
        }
        s.text.chop(1);
    }
    // 5. At most 18 significant digits.
    const NumEditState typed = Type(s, key);
    if (addsCharacter && SignificantDigits(typed.text) > kMaxSignificantDigits) {
        return Refuse(state, key);
    }
    return {typed, false, true, key};
}

int SignificantDigits(const QString& text) {
    int count = 0;
    for (QChar c : text) {
        if (c.isDigit() && (count > 0 || c != QLatin1Char('0'))) {
            ++count;
        }
    }
    return count;
}

std::optional<QChar> TypedCharacter(int key, bool control, const QString& text) {
    if (key == Qt::Key_Backspace) {
        return kBackspace;
    }
    if (control) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return QChar(static_cast<char16_t>(key - Qt::Key_A + 1));
        }
        return std::nullopt;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return QChar(13);
    }
    if (key == Qt::Key_Escape) {
        return QChar(27);
    }
    if (text.size() == 1 && text[0].isPrint()) {
        return text[0];
    }
    return std::nullopt;
}

}  // namespace framework
