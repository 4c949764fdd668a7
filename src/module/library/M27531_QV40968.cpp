// The module's three entry points and its start-up. The host loads the library (start-up runs
// inside the load), calls DBSync once with its open session, Ex_F_ExpotarEtiquetasExpedidas
// for each use of the export screen, and LibExit before unloading.
#include <QApplication>
#include <QPointer>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "database/core/FormatSettings.h"
#include "database/library/U_Datamodule_Library.h"
#include "database/library/U_RotinasBanco.h"
#include "export/U_ExpotarEtiquetasVezIraz.h"
#include "framework/core/ApplicationExceptions.h"
#include "framework/core/Guard.h"
#include "framework/dialogs/DialogService.h"
#include "framework/lookup/C_PesquisaGlobal.h"
#include "framework/lookup/C_PesquisaGlobal2.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/C_PesquisaGlobal5Report.h"

using framework::F_PesquisaGlobal;
using framework::F_PesquisaGlobal2;
using framework::F_PesquisaGlobal5;
using framework::F_PesquisaGlobal5Report;
using framework::TF_PesquisaGlobal;
using framework::TF_PesquisaGlobal2;
using framework::TF_PesquisaGlobal5;
using framework::TF_PesquisaGlobal5Report;
#include "module/DeploymentEngine.h"
#include "module/LanguageParameter.h"
#include "module/ModuleApplication.h"
#include "module/QtTranslations.h"
#include "module/U_Erro.h"
#include "wording/DatabaseMessages.h"

#define VELQA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Releases a module-wide instance: the reference is cleared before the object goes.
template <typename T>
void Release(T*& reference) {
    T* object = reference;
    reference = nullptr;
    delete object;
}

void ShowStartupError(const std::exception& e) {
    framework::Dialogs().Message(framework::MessageType::Error, wording::UserMessage(e),
                                 framework::Buttons::Ok);
}

// Why the start-up failed, when it did: the entry points raise it (or the shut-down LibExit
// made) to the host's call instead of touching objects that were never made or are gone.
std::exception_ptr& StartupFailure() {
    static std::exception_ptr failure;
    return failure;
}

void RequireStartup() {
    if (StartupFailure()) {
        std::rethrow_exception(StartupFailure());
    }
    if (DataModule_Library == nullptr) {
        throw std::logic_error(
            "O módulo foi encerrado (LibExit): carregue-o de novo antes de usá-lo.");
    }
}

void Startup() {
    ModuleApplication& app = ModuleApplication::Instance();
    app.EnsureQtApplication();
    QWidget* owner = app.Owner();
    F_PesquisaGlobal = new TF_PesquisaGlobal(owner);
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(owner);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(owner);
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(owner);
    F_Erro = new TF_Erro(owner);
    const auto settings =
        db::DeploymentSettings::Load(db::DeploymentSettings::ExecutableDir() + "/velqa.conf");
    DataModule_Library = new TDataModule_Library(MakeDeploymentEngine(settings), settings);
    DataModule_Library->DataModuleCreate(db::DeploymentSettings::ExecutableDir(), ShowStartupError);
    db::Formats().shortDateFormat = "dd/mm/yyyy";
}

// Start-up, inside the host's load of the library. A failure is shown at once (no handler of
// the module is installed yet) and kept for the entry points.
__attribute__((constructor)) void ModuleStartup() {
    try {
        Startup();
    } catch (...) {
        StartupFailure() = std::current_exception();
        framework::Guarded([] { std::rethrow_exception(StartupFailure()); });
    }
}

// Whatever LibExit did not release goes with the library.
__attribute__((destructor)) void ModuleUnload() {
    ModuleQtTranslations().Remove();
    framework::SetExceptionHandler(nullptr);
    delete DataModule_Library;
    DataModule_Library = nullptr;
    ModuleApplication::Instance().Shutdown();
}

// The clock check: more than three hours between the server's and the local clock. Compared in
// whole milliseconds, so that exactly three hours passes whatever the fractions' rounding.
bool ClocksTooFarApart(double server, double local) {
    const long long difference = std::llround((server - local) * 86400000.0);
    return difference > 3LL * 3600 * 1000 || difference < -3LL * 3600 * 1000;
}

// Control goes back to the host when an entry point returns: the statements the module keeps
// prepared on the host's session are freed then, so that the host finds its session without
// them (it may disconnect, or reconnect on the same handle). Queries still open keep theirs.
void ReleaseIdleStatements() {
    if (DataModule_Library != nullptr) {
        DataModule_Library->Database1.ReleaseIdleStatements();
    }
}

struct ReturnToHost {
    ReturnToHost() = default;
    ReturnToHost(const ReturnToHost&) = delete;
    ReturnToHost& operator=(const ReturnToHost&) = delete;
    ~ReturnToHost() { ReleaseIdleStatements(); }
};

}  // namespace

VELQA_EXPORT void DBSync(void* /*ignored*/, void* handle, void* /*ignored*/) {
    RequireStartup();
    const ReturnToHost returning;
    ModuleApplication::Instance().Owner();
    framework::SetExceptionHandler([](const std::exception& e) { F_Erro->Translate(nullptr, e); });
    db::Database& database = DataModule_Library->Database1;
    database.CloseDataSets();
    database.Close();
    database.AdoptHandle(handle);
    const std::string handOver = LeParametrosSessao();
    database.Detach();
    database.SetParams(db::ParameterList::FromText(handOver));
    database.AdoptHandle(handle);
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(
        LanguageNumber(database.Params().Value("LANGUAGE")));
    ModuleQtTranslations().Apply(DataModule_Library->siLangDispatcher_Main.ActiveLanguage());
}

VELQA_EXPORT void Ex_F_ExpotarEtiquetasExpedidas(void* /*ignored*/, bool modal) {
    RequireStartup();
    const ReturnToHost returning;
    auto* screen = new TF_ExpotarEtiquetasVezIraz(ModuleApplication::Instance().Owner());
    F_ExpotarEtiquetasVezIraz = screen;
    if (!modal) {
        // Closing a modeless screen releases it and never ends the host's message loop; the
        // host's loop runs on when it has closed, so its statements go then.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(screen, &QObject::destroyed, [] { ReleaseIdleStatements(); });
        screen->show();
        return;
    }
    std::unique_ptr<TF_ExpotarEtiquetasVezIraz> owned(screen);
    const double server = DataHoraServidor();
    const double local = framework::Dialogs().LocalNow();
    if (ClocksTooFarApart(server, local)) {
        framework::ShowWarning("Data/hora do servidor é muito diferente do computador local.");
        return;
    }
    screen->exec();
}

VELQA_EXPORT void LibExit() {
    ModuleQtTranslations().Remove();
    Release(F_PesquisaGlobal);
    Release(F_PesquisaGlobal2);
    Release(F_PesquisaGlobal5);
    framework::SetExceptionHandler(nullptr);  // the error dialog goes next
    Release(F_Erro);
    Release(DataModule_Library);
}
