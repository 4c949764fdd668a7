// Where windows open: the base screens and the earlier lookup generation centred on the screen,
// the current lookup at its designed position, each wholly on the screen even when it is larger.
#include <QScreen>

#include "framework/forms/C_Form5.h"
#include "framework/lookup/C_PesquisaGlobal2.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "lookup/LookupFixture.h"

namespace framework {
namespace {

class WindowPlacement : public testing_support::LookupFixture {
  protected:
    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QPoint Centred(QSize size) {
        return Area().topLeft() +
               QPoint((Area().width() - size.width()) / 2, (Area().height() - size.height()) / 2);
    }
};

TEST_F(WindowPlacement, BaseScreensOpenCentredAndWhollyOnTheScreen) {
    const QSize sizes[] = {{500, 300}, Area().size() + QSize(400, 300)};
    for (const QSize size : sizes) {
        TF_Single_Form5 screen;
        screen.resize(size);
        ShowActive(screen);
        const QRect frame = screen.frameGeometry();
        SCOPED_TRACE(size.width());
        if (size.width() <= Area().width()) {
            EXPECT_EQ(frame.topLeft(), Centred(frame.size()));
            EXPECT_TRUE(Area().contains(frame));
        } else {
            EXPECT_EQ(frame.topLeft(), Area().topLeft());  // the title bar stays reachable
        }
        screen.close();
    }
}

TEST_F(WindowPlacement, LookupsOpenWhereTheirGenerationDoes) {
    const char* sql = "SELECT codigo, nome FROM cliente";
    QRect current, second;
    {
        testing_support::ModalDriver driver([&](QWidget& dialog) {
            current = dialog.frameGeometry();
            Press(Qt::Key_Escape);
        });
        TF_PesquisaGlobal5 dialog;
        dialog.Open(sql, 1, 1, 1, pgWordSearch, "");
    }
    {
        testing_support::ModalDriver driver([&](QWidget& dialog) {
            second = dialog.frameGeometry();
            Press(Qt::Key_Escape);
        });
        TF_PesquisaGlobal2 dialog;
        dialog.Open(sql, 1, 1, 1, pgWordSearch);
    }
    // Designed at 192, 120; on a narrow screen pulled left so that it stays whole.
    EXPECT_EQ(current.top(), Area().top() + 120);
    EXPECT_EQ(current.left(), Area().left() + std::min(192, Area().width() - current.width()));
    EXPECT_TRUE(Area().contains(current));
    EXPECT_EQ(second.topLeft(), Centred(second.size()));
}

}  // namespace
}  // namespace framework
