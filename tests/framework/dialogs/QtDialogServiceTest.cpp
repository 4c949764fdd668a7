// The real dialogs as the user meets them: the save dialog shows the proposed name as given and
// adds the default extension to a typed name that has none; message boxes carry their own
// caption or the standard one, and standard captions and buttons follow the dialogs' language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>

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

TEST(QtMessageBox, CaptionsAndButtonsFollowTheLanguageUnlessTheCallerGivesACaption) {
    const struct {
        int language;
        const char* caption;  // given by the caller; nothing: the standard one
        const char* shownCaption;
        std::vector<std::string> buttons;
    } cases[] = {
        {1, nullptr, "Confirmação", {"&Sim", "&Não"}},
        {2, nullptr, "Confirmar", {"&Sí", "&No"}},
        {3, nullptr, "Confirm", {"&Yes", "&No"}},
        {2, ".:: Processo Concluído ::.", ".:: Processo Concluído ::.", {"&Sí", "&No"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownCaption);
        framework::SetDialogLanguage(c.language);
        std::string caption;
        std::vector<std::string> buttons;
        testing_support::ModalDriver driver([&](QWidget& window) {
            auto& box = dynamic_cast<QMessageBox&>(window);
            caption = box.windowTitle().toStdString();
            QAbstractButton* no = nullptr;
            for (QAbstractButton* button : box.buttons()) {
                buttons.push_back(button->text().toStdString());
                if (box.buttonRole(button) == QMessageBox::NoRole) {
                    no = button;
                }
            }
            ASSERT_NE(no, nullptr);
            no->click();
        });
        framework::QtDialogService service;
        const auto answer =
            service.Message(framework::MessageType::Confirmation, "Deseja continuar?",
                            framework::Buttons::YesNo, c.caption ? c.caption : "");
        EXPECT_EQ(caption, c.shownCaption);
        std::sort(buttons.begin(), buttons.end());
        auto expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(answer, framework::Answer::No);
    }
    framework::SetDialogLanguage(1);
}

}  // namespace
