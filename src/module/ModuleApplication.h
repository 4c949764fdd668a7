// The module's application object: a hidden window that owns every top-level window of the
// module, and the Qt application the module made itself when the host had none.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QApplication;

class ModuleApplication {
  public:
    static ModuleApplication& Instance();

    // Creates the hidden owner window when there is none yet.
    QWidget* Owner();
    bool HasOwner() const { return !owner_.isNull(); }
    // Makes sure a Qt application object exists; creates one when the host did not.
    void EnsureQtApplication();
    // Destroys the owner (and every window it still owns) and any Qt application made here.
    void Shutdown();

  private:
    QPointer<QWidget> owner_;
    std::unique_ptr<QApplication> ownApplication_;
};
