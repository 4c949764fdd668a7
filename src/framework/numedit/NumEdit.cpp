// The numeric edit's wiring to Qt: focus changes switch the forms, the key rules decide every
// typed character, and the unfocused box paints its display form itself.
#include "framework/numedit/NumEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyleOptionFrame>

#include "database/core/FormatSettings.h"
#include "framework/core/Guard.h"
#include "framework/dialogs/DialogService.h"
#include "framework/numedit/NumEditKeys.h"
#include "framework/numedit/NumberText.h"

namespace framework {
namespace {

QChar DecimalSeparator() {
    return QLatin1Char(db::Formats().decimalSeparator);
}

// Switching windows or opening a context menu moves Qt's focus without the user leaving the box.
bool LeavesTheBox(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

NumEdit::NumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void NumEdit::SetAlignment(Qt::Alignment value) {
    if (value == Alignment()) {
        return;
    }
    setAlignment(value | Qt::AlignVCenter);
    SelectAllIfFocused();
    update();
}

void NumEdit::SetDecimals(int decimals) {
    const double value = Value();
    decimals_ = decimals;
    RewriteText(EditForm(value, decimals_, DecimalSeparator()));
    SelectAllIfFocused();
    update();
}

void NumEdit::SetShowSeparator(bool show) {
    if (show != showSeparator_) {
        showSeparator_ = show;
        update();
    }
}

double NumEdit::TextToValue(const QString& text) const {
    return framework::TextToValue(text, DecimalSeparator());
}

double NumEdit::Value() const {
    if (!objectName().isEmpty() && text() == objectName()) {
        return 0;
    }
    return TextToValue(text());
}

void NumEdit::SetValue(double value) {
    RewriteText(EditForm(value, decimals_, DecimalSeparator()));
    SelectAllIfFocused();
    update();
}

QString NumEdit::DisplayText() const {
    // A text already in edit form is shown digit for digit: read through a double, a number of
    // more than 15 significant digits would show digits the user never typed.
    const QString edit = IsEditForm(text(), decimals_, DecimalSeparator())
                             ? text()
                             : EditForm(Value(), decimals_, DecimalSeparator());
    if (!showSeparator_) {
        return edit;
    }
    return GroupThousands(edit, DecimalSeparator(), QLatin1Char(db::Formats().thousandSeparator));
}

bool NumEdit::FitsTheBox(const QString& text) const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // QLineEdit keeps a 2-pixel margin on each side and a 1-pixel caret.
    return fontMetrics().horizontalAdvance(text) + 1 <= room.width() - 4;
}

bool NumEdit::InRange(double value) const {
    return (MinValue == 0 && MaxValue == 0) || (MinValue <= value && value <= MaxValue);
}

void NumEdit::SelectAllIfFocused() {
    if (hasFocus()) {
        selectAll();
    }
}

void NumEdit::RewriteText(const QString& text) {
    if (text != this->text()) {
        setText(text);
    }
}

void NumEdit::focusInEvent(QFocusEvent* event) {
    Guarded([&] {
        if (editing_) {
            QLineEdit::focusInEvent(event);
            return;
        }
        editing_ = true;
        RewriteText(EditForm(Value(), decimals_, DecimalSeparator()));
        QLineEdit::focusInEvent(event);
        selectAll();
        selectAllOnPress_ = event->reason() == Qt::MouseFocusReason;
        emit Enter();
    });
}

void NumEdit::focusOutEvent(QFocusEvent* event) {
    Guarded([&] {
        QLineEdit::focusOutEvent(event);
        if (!editing_ || !LeavesTheBox(event->reason())) {
            return;
        }
        // A box that is going away cannot keep the focus.
        if (InRange(Value()) || !isVisible() || !isEnabled()) {
            editing_ = false;
            update();
            emit Exit();
            return;
        }
        if (isSignalConnected(QMetaMethod::fromSignal(&NumEdit::OnOutOfRange))) {
            emit OnOutOfRange(this);
        } else {
            Dialogs().Beep();
        }
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

void NumEdit::mousePressEvent(QMouseEvent* event) {
    Guarded([&] {
        QLineEdit::mousePressEvent(event);
        if (selectAllOnPress_) {
            selectAllOnPress_ = false;
            selectAll();
        }
    });
}

void NumEdit::keyPressEvent(QKeyEvent* event) {
    Guarded([&] {
        emit KeyDown(event->key(), event->modifiers());
        const auto typed = TypedCharacter(
            event->key(), event->modifiers().testFlag(Qt::ControlModifier), event->text());
        if (!typed || isReadOnly()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        event->accept();
        const int length = static_cast<int>(selectedText().size());
        const NumEditState before{text(), length > 0 ? selectionStart() : cursorPosition(), length};
        NumEditKeyResult result = ApplyNumEditKey(before, *typed, decimals_, DecimalSeparator());
        // The box never scrolls its text: typing stops when the text fills it.
        if (result.typed && result.state.text.size() > before.text.size() &&
            !FitsTheBox(result.state.text)) {
            result = {before, true, false, *typed};
        }
        if (result.beep) {
            Dialogs().Beep();
        }
        RewriteText(result.state.text);
        if (result.state.selLength > 0) {
            setSelection(result.state.selStart, result.state.selLength);
        } else {
            setCursorPosition(result.state.selStart);
        }
        if (result.typed && result.key == kCtrlC) {
            copy();
        } else if (result.typed && result.key == kCtrlV) {
            paste();
        } else if (result.typed && result.key == kCtrlX) {
            cut();
        }
    });
}

void NumEdit::paintEvent(QPaintEvent* event) {
    if (editing_) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    // The same text rectangle as the focused box, so the number does not jump on focus changes.
    constexpr int kHorizontalMargin = 2;
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins()).adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.setClipRect(area);
    painter.drawText(area, static_cast<int>(Alignment() | Qt::AlignVCenter), DisplayText());
}

}  // namespace framework
