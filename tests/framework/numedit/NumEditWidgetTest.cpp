// The numeric edit as a widget: the two forms across focus changes, the exit event, the range
// lock, the key rules reaching the box, and the unfocused drawing's alignment.
#include <QBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>

#include "framework/numedit/NumEdit.h"
#include "support/ScreenFixture.h"

namespace framework {
namespace {

class NumEditWidget : public testing_support::ScreenFixture {
  protected:
    NumEditWidget() {
        auto* layout = new QVBoxLayout(&window);
        edit = new NumEdit(&window);
        edit->setObjectName("edtValor");
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.resize(200, 80);
    }

    void FocusEdit() {
        ShowActive(window);
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
    }

    QWidget window;
    NumEdit* edit;
    QLineEdit* other;
};

TEST_F(NumEditWidget, EditFormWhileFocusedDisplayFormOtherwise) {
    edit->SetValue(1234567);
    QSignalSpy entered(edit, &NumEdit::Enter);
    QSignalSpy exited(edit, &NumEdit::Exit);
    EXPECT_EQ(edit->DisplayText(), "1.234.567,00");
    FocusEdit();
    EXPECT_EQ(edit->text(), "1234567,00");
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(entered.count(), 1);

    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exited.count(), 1);
    EXPECT_FALSE(edit->Editing());

    edit->SetShowSeparator(false);
    EXPECT_EQ(edit->DisplayText(), "1234567,00");
    edit->SetDecimals(0);
    EXPECT_EQ(edit->text(), "1234567");
    // The box's own name, what a designer shows for zero, reads as 0.
    edit->setText("edtValor");
    EXPECT_EQ(edit->Value(), 0);
}

TEST_F(NumEditWidget, OutOfRangeKeepsTheFocus) {
    edit->MinValue = 1;  // with MaxValue 0 no value is in range
    QSignalSpy exited(edit, &NumEdit::Exit);
    FocusEdit();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(dialogs.beeps, 1);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(exited.count(), 0);

    // With a receiver, the event replaces the beep.
    QSignalSpy outOfRange(edit, &NumEdit::OnOutOfRange);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(outOfRange.count(), 1);
    EXPECT_EQ(dialogs.beeps, 2);

    // Both bounds 0: the check is off.
    edit->MinValue = 0;
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exited.count(), 1);
}

TEST_F(NumEditWidget, TypedKeysGoThroughTheRules) {
    edit->SetDecimals(0);
    edit->SetValue(12);
    FocusEdit();
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(dialogs.beeps, 1);
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->text(), "-12");
    EXPECT_EQ(edit->cursorPosition(), 3);
    QTest::keyClick(edit, Qt::Key_Comma);
    EXPECT_EQ(dialogs.beeps, 2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "-1");
    EXPECT_DOUBLE_EQ(edit->Value(), -1);
}

// The box never scrolls: typing stops when the text fills it (a narrow box) or at 18 significant
// digits (a wide one), and the unfocused box shows exactly the digits typed.
TEST_F(NumEditWidget, TypingStopsWhenTheBoxIsFull) {
    edit->SetDecimals(0);
    edit->SetValue(0);
    const struct {
        int width;
        int typed;  // digits that went in
    } cases[] = {{60, 0}, {400, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        edit->setFixedWidth(c.width);
        window.resize(c.width + 40, 80);
        FocusEdit();
        const int beepsBefore = dialogs.beeps;
        QTest::keyClicks(edit, QString(25, QLatin1Char('9')));
        const int typed = static_cast<int>(edit->text().size());
        EXPECT_GT(dialogs.beeps, beepsBefore);
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width());
        if (c.typed > 0) {
            EXPECT_EQ(typed, c.typed);
        } else {
            EXPECT_LT(typed, 18);
        }
        other->setFocus();
        QString grouped = edit->text();
        for (qsizetype at = grouped.size() - 3; at > 0; at -= 3) {
            grouped.insert(at, QLatin1Char('.'));
        }
        EXPECT_EQ(edit->DisplayText(), grouped);
    }
}

// Columns of the image holding dark (text) pixels, inside the frame.
std::pair<int, int> InkColumns(const QImage& image) {
    int first = image.width();
    int last = -1;
    for (int x = 3; x < image.width() - 3; ++x) {
        for (int y = 3; y < image.height() - 3; ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST_F(NumEditWidget, UnfocusedTextFollowsTheAlignment) {
    edit->SetValue(5);
    ShowActive(window);
    other->setFocus();
    edit->SetAlignment(Qt::AlignHCenter);
    const auto [first, last] = InkColumns(edit->grab().toImage());
    ASSERT_LT(first, last);
    EXPECT_NEAR(first + last, edit->width(), 4);

    edit->SetAlignment(Qt::AlignRight);
    const auto right = InkColumns(edit->grab().toImage());
    EXPECT_GT(right.first, first);
    EXPECT_GT(right.second, edit->width() - 12);
}

}  // namespace
}  // namespace framework
