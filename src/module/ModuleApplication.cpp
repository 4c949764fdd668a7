// Ownership of the module's windows, and the fallback Qt application.
#include "module/ModuleApplication.h"

#include <QApplication>

ModuleApplication& ModuleApplication::Instance() {
    static ModuleApplication instance;
    return instance;
}

void ModuleApplication::EnsureQtApplication() {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "M27531_QV40968";
        static char* argv[] = {name, nullptr};
        ownApplication_ = std::make_unique<QApplication>(argc, argv);
    }
}

QWidget* ModuleApplication::Owner() {
    if (owner_.isNull()) {
        owner_ = new QWidget(nullptr, Qt::Window);
        owner_->setObjectName(QStringLiteral("Application"));
        owner_->setAttribute(Qt::WA_DontShowOnScreen);
        owner_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return owner_;
}

void ModuleApplication::Shutdown() {
    // Windows can only be destroyed while the Qt application lives; when the library is
    // unloaded at process exit after the host's application object is gone, the process's end
    // reclaims them.
    if (QCoreApplication::instance() != nullptr) {
        delete owner_.data();
    }
    ownApplication_.reset();
}
