// Finding the service in force.
#include "framework/dialogs/DialogService.h"

#include <QCoreApplication>
#include <QVariant>

#include "framework/dialogs/QtDialogService.h"

namespace framework {
namespace {

DialogService*& Installed() {
    static DialogService* service = nullptr;
    return service;
}

}  // namespace

DialogService& Dialogs() {
    if (Installed()) {
        return *Installed();
    }
    if (auto* app = QCoreApplication::instance()) {
        const QVariant hosted = app->property("velqaDialogService");
        if (hosted.isValid()) {
            if (auto* service = static_cast<DialogService*>(hosted.value<void*>())) {
                return *service;
            }
        }
    }
    static QtDialogService qt;
    return qt;
}

void SetDialogs(DialogService* service) {
    Installed() = service;
}

namespace {
int dialogLanguage = 1;
}  // namespace

void SetDialogLanguage(int language) {
    dialogLanguage = language;
}

int DialogLanguage() {
    return dialogLanguage;
}

}  // namespace framework
