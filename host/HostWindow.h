// The host's main window: a menu that opens the export screen modally or modelessly, as the
// ERP's own menu does, and a demonstration menu that provokes the online accounting's failure.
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

  private:
    // An error of the host's own: to the exception handler the module offers on the application
    // object (its error dialog), else to the status bar.
    void ShowError(const std::string& message);

    ModuleLoader& module_;
    HostSession& session_;
};
