// The real save dialog as the user meets it: the proposed name shown as given, the default
// extension added to a typed name that has none.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "framework/dialogs/QtDialogService.h"
#include "framework/support/ScreenFixture.h"

namespace {

TEST(QtSaveDialog, ShowsTheProposedNameAndAddsTheDefaultExtension) {
    const struct {
        const char* typed;  // nothing: the proposed name is accepted as shown
        const char* chosen;
    } cases[] = {{nullptr, "ROS-1-000003.TXT"}, {"remessa", "remessa.TXT"}, {"x.ped", "x.ped"}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        std::string shown;
        testing_support::ModalDriver driver([&](QWidget& dialog) {
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            shown = name->text().toStdString();
            if (c.typed) {
                name->selectAll();
                QTest::keyClicks(name, c.typed);
            }
            QTest::keyClick(name, Qt::Key_Return);
        });
        framework::QtDialogService service;
        const auto chosen = service.SaveFile(
            {"", dir.path().toStdString(), "ROS-1-000003.TXT",
             "Arquivos Texto (*.txt)|*.txt|Arquivos Not (*.not)|*.not|Arquivos Arm (*.arm)|*.arm|"
             "Arquivos Ped (*.ped)|*.ped|Todos Arquivos (*.*)|*.*",
             "TXT"});
        EXPECT_EQ(shown, "ROS-1-000003.TXT");
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, (dir.path() + "/" + c.chosen).toStdString());
    }
}

}  // namespace
