// The key rules of the numeric edit as a pure function: what one typed character does to the
// text, caret and selection of the box. The widget only feeds it Qt's key events.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace framework {

inline constexpr QChar kBackspace = QChar(8);
inline constexpr QChar kCtrlC = QChar(3);
inline constexpr QChar kCtrlV = QChar(22);
inline constexpr QChar kCtrlX = QChar(24);
inline constexpr int kMaxSignificantDigits = 18;

struct NumEditState {
    QString text;
    int selStart = 0;  // the caret when nothing is selected
    int selLength = 0;
};

struct NumEditKeyResult {
    NumEditState state;  // after the key, its typing included
    bool beep = false;   // refused with the default beep
    bool typed = false;  // the character took effect (a clipboard key: the box runs it next)
    QChar key;           // the character as finally typed (a full stop may become a comma)
};

// One typed character: digits, the minus sign (toggles the sign unless the whole text is
// selected), the decimal separator (a comma or full stop; at most one, `decimals` digits after
// it), backspace and the clipboard keys; anything else beeps, and so does a digit beyond the
// 18 significant digits a number may have.
NumEditKeyResult ApplyNumEditKey(const NumEditState& state, QChar key, int decimals,
                                 QChar decimalSeparator);

bool IsClipboardKey(QChar key);
// Digits from the first one that is not 0, the decimal part included.
int SignificantDigits(const QString& text);

// The character a key press types in the platform's sense: printable text, backspace, and Ctrl
// with a letter as its control code. Nothing for keys that type none (arrows, Delete, F-keys).
std::optional<QChar> TypedCharacter(int key, bool control, const QString& text);

}  // namespace framework
