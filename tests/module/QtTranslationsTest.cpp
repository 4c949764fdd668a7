// Qt's own texts in the module's language: the save dialog, a text box's context menu and the
// key names of menu shortcuts (the error dialog's "Fechar"), and English again once removed.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "module/QtTranslations.h"
#include "module/U_Erro.h"

namespace {

struct Shown {
    std::string title;
    std::string fileNameLabel;
    std::string cancel;
    std::string undo;
    std::string closeShortcut;
};

// What the user sees of Qt's own texts in the save dialog, a text box's menu and the error
// dialog's menu.
Shown WhatTheUserSees() {
    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    const auto* buttons = save.findChild<QDialogButtonBox*>("buttonBox");
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    TF_Erro dialog(nullptr);
    return {save.windowTitle().toStdString(),
            save.findChild<QLabel*>("fileNameLabel")->text().toStdString(),
            buttons->button(QDialogButtonBox::Cancel)->text().toStdString(),
            menu->actions().at(0)->text().section('\t', 0, 0).toStdString(),
            dialog.Fechar1->shortcut().toString(QKeySequence::NativeText).toStdString()};
}

TEST(QtTranslations, QtsOwnTextsSpeakTheModulesLanguage) {
    const struct {
        int language;
        Shown shown;
    } cases[] = {
        {1, {"Salvar como", "&Nome do arquivo:", "Cancelar", "&Desfazer", "Enter"}},
        {2, {"Guardar como", "&Nombre de fichero:", "Cancelar", "&Deshacer", "Intro"}},
        {3, {"Save As", "File &name:", "Cancel", "&Undo", "Return"}},
        {7, {"Salvar como", "&Nome do arquivo:", "Cancelar", "&Desfazer", "Enter"}},
    };
    QtTranslations translations;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        translations.Apply(c.language);
        const Shown shown = WhatTheUserSees();
        EXPECT_EQ(shown.title, c.shown.title);
        EXPECT_EQ(shown.fileNameLabel, c.shown.fileNameLabel);
        EXPECT_EQ(shown.cancel, c.shown.cancel);
        EXPECT_EQ(shown.undo, c.shown.undo);
        EXPECT_EQ(shown.closeShortcut, c.shown.closeShortcut);
    }
    translations.Remove();
    EXPECT_EQ(WhatTheUserSees().title, "Save As");
    EXPECT_EQ(WhatTheUserSees().closeShortcut, "Return");
}

}  // namespace
