// Menu items calling the module's export entry point, and the demonstration of the accounting
// failure.
#include "HostWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "HostSession.h"
#include "ModuleLoader.h"
#include "framework/core/Guard.h"
#include "reports/RelatorioCaixasRomaneio.h"
#include "wording/DatabaseMessages.h"

namespace {

// The accounting failure of the demo database: it leaves one inconsistency pending for the
// session and fails with a CTB_ONLINE error.
constexpr const char* kAccountingFailure =
    "BEGIN VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.SIMULA_FALHA_CONTABIL(1, 900001, "
    "'NOTA FISCAL SAIDA', '000123', 'Conta contábil do cliente não cadastrada'); END;";

}  // namespace

HostWindow::HostWindow(ModuleLoader& module, HostSession& session, const QString& databaseFile)
    : module_(module), session_(session) {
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
    QMenu* demo = menuBar()->addMenu(QString::fromUtf8("&Demonstração"));
    QAction* accounting =
        demo->addAction(QString::fromUtf8("&Provocar falha da contabilização on-line"));
    accounting->setObjectName(QStringLiteral("ProvocarFalhaContabil"));
    // The module's entry points catch nothing outside their screens; what escapes them here is
    // the host's to show, so the calls run behind a try.
    auto call = [this](bool isModal) {
        try {
            module_.Export(isModal);
        } catch (const std::exception& e) {
            statusBar()->showMessage(QString::fromStdString(wording::UserMessage(e)));
        }
    };
    connect(modal, &QAction::triggered, this, [call] { call(true); });
    connect(modeless, &QAction::triggered, this, [call] { call(false); });
    connect(quit, &QAction::triggered, this, &QWidget::close);
    connect(accounting, &QAction::triggered, this, [this] { ProvokeAccountingFailure(); });
    QMenu* reportsMenu = menuBar()->addMenu(QString::fromUtf8("&Relatórios"));
    QAction* boxReport = reportsMenu->addAction(QStringLiteral("&Caixas do Romaneio..."));
    boxReport->setObjectName(QStringLiteral("RelatorioCaixasRomaneio"));
    boxReport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(boxReport, &QAction::triggered, this, [this] { OpenBoxReport(); });
    auto* info = new QLabel(
        QString::fromUtf8("Banco de dados: %1\n\nMenu Expedição → Exportar Etiquetas Expedidas "
                          "(Ctrl+E).\nMenu Relatórios → Caixas do Romaneio (Ctrl+R).")
            .arg(databaseFile),
        this);
    info->setAlignment(Qt::AlignCenter);
    setCentralWidget(info);
}

void HostWindow::ProvokeAccountingFailure() {
    try {
        session_.Exec(kAccountingFailure);
    } catch (const std::exception& e) {
        framework::HandleException(e);
    }
}

void HostWindow::OpenBoxReport() {
    framework::Guarded([this] {
        TF_RelCaixasRomaneio screen(this);
        screen.RunCreate();
        screen.exec();
    });
}
