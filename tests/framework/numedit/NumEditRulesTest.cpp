// The numeric edit's pure rules: reading a text as a number, the two number forms, and what one
// typed character does to (text, caret, selection), under a comma decimal separator.
#include <gtest/gtest.h>

#include "framework/numedit/NumEditKeys.h"
#include "framework/numedit/NumberText.h"

namespace framework {
namespace {

const QChar kComma = QLatin1Char(',');

TEST(NumEditText, TextToValueKeepsDigitsAndTheFirstSeparator) {
    const std::pair<const char*, double> cases[] = {
        {"1.234,56", 1234.56}, {"-12", -12}, {"1-2", 12}, {"", 0}, {"abc", 0}, {"-", 0},
        {"1,2,3", 1.23},       {" -5", 5},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(TextToValue(QString::fromUtf8(text), kComma), value) << text;
    }
}

TEST(NumEditText, EditAndDisplayForms) {
    const QChar dot = QLatin1Char('.');
    EXPECT_EQ(DisplayForm(1234567, 2, kComma, dot), "1.234.567,00");
    EXPECT_EQ(EditForm(1234567, 2, kComma), "1234567,00");
    EXPECT_EQ(DisplayForm(-1234.5, 1, kComma, dot), "-1.234,5");
    EXPECT_EQ(DisplayForm(999.999, 2, kComma, dot), "1.000,00");
    EXPECT_EQ(EditForm(0.005, 2, kComma), "0,01");
    EXPECT_EQ(EditForm(-0.001, 2, kComma), "0,00");
    EXPECT_EQ(EditForm(123, 0, kComma), "123");
    // An edit form is grouped digit for digit, beyond what a double holds.
    EXPECT_EQ(GroupThousands("-123456789012345678,12", kComma, dot), "-123.456.789.012.345.678,12");
    const std::tuple<const char*, int, bool> forms[] = {
        {"123", 0, true}, {"0", 0, true},      {"-0,50", 2, true}, {"007", 0, false},
        {"-0", 0, false}, {"-0,00", 2, false}, {"1,5", 2, false},  {"1,50", 2, true},
        {"", 0, false},   {"12a", 0, false},
    };
    for (const auto& [text, decimals, isEdit] : forms) {
        EXPECT_EQ(IsEditForm(text, decimals, kComma), isEdit) << text;
    }
}

struct KeyCase {
    const char* text;
    int selStart;
    int selLength;
    QChar key;
    int decimals;
    const char* expectedText;
    int expectedCaret;
    bool beep;
};

TEST(NumEditKeys, TableOfKeys) {
    const QChar backspace = kBackspace;
    const KeyCase cases[] = {
        // The minus sign toggles unless everything is selected; zero has no sign.
        {"12", 2, 0, '-', 2, "-12", 3, false},
        {"-12", 3, 0, '-', 2, "12", 2, false},
        {"-12", 0, 0, '-', 2, "12", 0, false},
        {"12", 0, 1, '-', 2, "-12", 1, false},
        {"0", 1, 0, '-', 2, "0", 1, false},
        {"0", 0, 1, '-', 2, "-", 1, false},
        {"", 0, 0, '-', 2, "-", 1, false},
        // Comma and full stop both type the decimal separator; none without decimals.
        {"12", 2, 0, '.', 2, "12,", 3, false},
        {"12", 2, 0, ',', 2, "12,", 3, false},
        {"12", 2, 0, ',', 0, "12", 2, true},
        // A second separator only moves the caret behind the first.
        {"1,50", 0, 0, ',', 2, "1,50", 2, false},
        {"1,50", 4, 0, '.', 2, "1,50", 2, false},
        // A separator typed with too many digits after the caret cuts them.
        {"1234", 1, 0, ',', 2, "1,23", 2, false},
        {"1,50", 0, 4, ',', 2, ",", 1, false},
        // A full decimal part: at its end refused, inside it the last digit makes room.
        {"1,50", 4, 0, '7', 2, "1,50", 4, true},
        {"1,50", 3, 0, '7', 2, "1,57", 4, false},
        {"1,50", 4, 0, backspace, 2, "1,5", 3, false},
        {"1,50", 3, 0, backspace, 2, "1,0", 2, false},
        // Nothing before the sign of a negative value.
        {"-5", 0, 0, '3', 2, "-5", 0, true},
        {"-5", 0, 0, backspace, 2, "-5", 0, true},
        // Letters and blanks are refused; digits replace a selection.
        {"12", 1, 0, 'a', 2, "12", 1, true},
        {"12", 1, 0, ' ', 2, "12", 1, true},
        {"12", 0, 2, '5', 2, "5", 1, false},
        {"12", 0, 1, '9', 2, "92", 1, false},
        // Clipboard keys pass to the box untouched; Ctrl+A does not.
        {"12", 1, 0, kCtrlV, 2, "12", 1, false},
        {"1,50", 4, 0, kCtrlC, 2, "1,50", 4, false},
        {"12", 1, 0, QChar(1), 2, "12", 1, true},
        // At most 18 significant digits; leading zeros do not count.
        {"12345678901234567", 17, 0, '8', 0, "123456789012345678", 18, false},
        {"123456789012345678", 18, 0, '9', 0, "123456789012345678", 18, true},
        {"123456789012345678", 0, 0, backspace, 0, "123456789012345678", 0, false},
        {"0,0000012345678901234567", 24, 0, '8', 25, "0,00000123456789012345678", 25, false},
        {"1234567890123456,78", 19, 0, '9', 3, "1234567890123456,78", 19, true},
    };
    for (const auto& c : cases) {
        const NumEditState before{QString::fromUtf8(c.text), c.selStart, c.selLength};
        const NumEditKeyResult result = ApplyNumEditKey(before, c.key, c.decimals, kComma);
        const std::string what = std::string(c.text) + " [" + std::to_string(c.selStart) + "," +
                                 std::to_string(c.selLength) + "] key " +
                                 std::to_string(c.key.unicode());
        EXPECT_EQ(result.state.text, QString::fromUtf8(c.expectedText)) << what;
        EXPECT_EQ(result.state.selStart, c.expectedCaret) << what;
        EXPECT_EQ(result.beep, c.beep) << what;
    }
}

TEST(NumEditKeys, TypedCharacterFollowsThePlatformsCharacters) {
    EXPECT_EQ(TypedCharacter(Qt::Key_Backspace, false, QString()), kBackspace);
    EXPECT_EQ(TypedCharacter(Qt::Key_V, true, QStringLiteral("v")), kCtrlV);
    EXPECT_EQ(TypedCharacter(Qt::Key_5, false, QStringLiteral("5")), QChar('5'));
    EXPECT_EQ(TypedCharacter(Qt::Key_Left, false, QString()), std::nullopt);
    EXPECT_EQ(TypedCharacter(Qt::Key_Delete, false, QString()), std::nullopt);
}

}  // namespace
}  // namespace framework
