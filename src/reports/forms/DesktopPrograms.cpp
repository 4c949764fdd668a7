// Detached starts through QProcess.
#include "reports/forms/DesktopPrograms.h"

#include <QProcess>

namespace reports {
namespace {

ProgramStarter& Installed() {
    static ProgramStarter starter;
    return starter;
}

}  // namespace

bool StartProgram(const QString& program, const QStringList& arguments) {
    if (Installed()) {
        return Installed()(program, arguments);
    }
    return QProcess::startDetached(program, arguments);
}

void SetProgramStarter(ProgramStarter starter) {
    Installed() = std::move(starter);
}

}  // namespace reports
