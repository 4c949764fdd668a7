// The customers the lookup tests pick from, and typing into the lookup dialogs.
#pragma once

#include "support/ScreenFixture.h"

namespace testing_support {

inline constexpr const char* kCustomers = R"(
CREATE TABLE cliente (codigo INTEGER, nome TEXT, cidade TEXT, ativo INTEGER);
INSERT INTO cliente VALUES
  (1, 'Açougue Boi Gordo', 'Campinas', 1),
  (2, 'Frigorífico D''Oeste', 'Santos', 1),
  (3, 'Casa de Carnes Boi Bravo', 'Campinas', 0),
  (4, NULL, 'Jundiaí', 1),
  (5, 'Mercado Central', 'Santos', 0);
)";

class LookupFixture : public ScreenFixture {
  protected:
    LookupFixture() : ScreenFixture(kCustomers) {}

    // Types `text` into the focused control, replacing what it holds.
    static void TypeOver(const QString& text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Delete);
        QTest::keyClicks(focus, text);
    }
};

}  // namespace testing_support
