// Menu items calling the module's export entry point.
#include "HostWindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "ModuleLoader.h"

HostWindow::HostWindow(ModuleLoader& module, const QString& databaseFile) : module_(module) {
    setWindowTitle(QStringLiteral("ERP - velqa-host"));
    resize(720, 420);
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8("&Expedição"));
    QAction* modal = menu->addAction(QStringLiteral("Exportar Etiquetas Expedidas..."));
    modal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* modeless =
        menu->addAction(QString::fromUtf8("Exportar Etiquetas Expedidas (janela não modal)"));
    menu->addSeparator();
    QAction* quit = menu->addAction(QStringLiteral("Sai&r"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The module's entry points catch nothing outside their screens; what escapes them here is
    // the host's to show, so the calls run behind a try.
    auto call = [this](bool isModal) {
        try {
            module_.Export(isModal);
        } catch (const std::exception& e) {
            statusBar()->showMessage(QString::fromStdString(e.what()));
        }
    };
    connect(modal, &QAction::triggered, this, [call] { call(true); });
    connect(modeless, &QAction::triggered, this, [call] { call(false); });
    connect(quit, &QAction::triggered, this, &QWidget::close);
    auto* info = new QLabel(
        QString::fromUtf8("Banco de dados: %1\n\nMenu Expedição → Exportar Etiquetas Expedidas "
                          "(Ctrl+E).")
            .arg(databaseFile),
        this);
    info->setAlignment(Qt::AlignCenter);
    setCentralWidget(info);
}
