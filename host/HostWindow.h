// The host's main window: a menu that opens the export screen modally or modelessly, as the
// ERP's own menu does, a demonstration menu that provokes the online accounting's failure, and
// a report menu with the host's own report screen.
#pragma once

#include <QMainWindow>

class HostSession;
class ModuleLoader;

class HostWindow : public QMainWindow {
    Q_OBJECT
  public:
    HostWindow(ModuleLoader& module, HostSession& session, const QString& databaseFile);

    // Runs the stand-in's failing accounting statement on the host's session
    // (src/erp/DEMO_CASES.md) and hands its error to the application's exception handler.
    void ProvokeAccountingFailure();

    // The manifest-boxes report screen, modal.
    void OpenBoxReport();

  private:
    ModuleLoader& module_;
    HostSession& session_;
};
