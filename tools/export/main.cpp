// velqa-export: writes the shipped boxes of manifests and invoices in one layout.
#include <unistd.h>

#include <iostream>

#include "HeadlessExport.h"
#include "Interruption.h"
#include "database/library/DeploymentSettings.h"
#include "wording/DatabaseMessages.h"

// Builds the export options from the command line and the ODBC settings in velqa.conf, looked up
// beside the executable, then hands them to RunExport, whose result becomes the exit code.
int main(int argc, char** argv) {
    InstallInterruptionHandlers();
    ExportOptions options;
    try {
        const auto settings =
            db::DeploymentSettings::Load(db::DeploymentSettings::ExecutableDir() + "/velqa.conf");
        options =
            ParseExportOptions(std::vector<std::string>(argv + 1, argv + argc), settings.odbc);
    } catch (const std::invalid_argument& e) {
        std::cerr << "velqa-export: " << wording::UserMessage(e) << "\n" << kExportUsage;
        return kExportBadArguments;
    }
    if (options.help) {
        std::cout << kExportUsage << kExportHelp;
        return kExportOk;
    }
    // The style follows stderr, not stdout, so redirecting stdout to a file still gives InPlace
    // while stderr is a terminal.
    return RunExport(options, std::cout, std::cerr,
                     isatty(STDERR_FILENO) ? Progress::Style::InPlace : Progress::Style::Lines);
}
