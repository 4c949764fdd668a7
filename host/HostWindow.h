// The host's main window: a menu that opens the export screen modally or modelessly, as the
// ERP's own menu does.
#pragma once

#include <QMainWindow>

class ModuleLoader;

class HostWindow : public QMainWindow {
    Q_OBJECT
  public:
    HostWindow(ModuleLoader& module, const QString& databaseFile);

  private:
    ModuleLoader& module_;
};
