// The command line's side of an export: the target checked, the connection opened, the export
// unit run, and what it did told on stderr (the --check findings on stdout) with its status.
#include "HeadlessExport.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "BatchExport.h"
#include "Progress.h"
#include "Targets.h"
#include "database/library/U_Datamodule_Library.h"
#include "erp/OdbcEngineSetup.h"
#include "export/check/FindingText.h"
#include "export/job/ExportJob.h"
#include "files/SystemErrorText.h"
#include "wording/DatabaseMessages.h"

namespace {

// --check: the findings of every box, one line each, and no file.
int CheckOnly(const exporter::ExportJob& job, const exporter::Document& document,
              const ExportOptions& o, std::ostream& out, std::ostream& err) {
    const auto checked = job.Check(document, o.layout);
    errno = 0;
    for (const auto& finding : checked.findings) {
        out << exporter::FindingLine(finding) << "\n";
    }
    out << std::flush;
    if (!out) {
        // The findings are what --check is for: lost, they are an error of their own.
        throw ExportError(
            kExportFindingsNotWritten,
            "Não foi possível gravar na saída padrão a lista de campos fora do leiaute: " +
                files::SystemErrorText(errno != 0 ? errno : EIO));
    }
    err << "velqa-export: " << exporter::FindingsStatus(checked.findings) << " (" << checked.rows
        << " caixas verificadas)\n";
    return checked.findings.empty() ? kExportOk : kExportFieldsOutOfLayout;
}

// The one document of --output.
int ExportOne(const exporter::ExportJob& job, const ExportOptions& o, std::ostream& err,
              Progress& progress) {
    const exporter::Document document = job.Resolve(o.documents.front());
    const auto written =
        job.Write(document, o.layout, o.spreadsheet, o.output,
                  o.force ? files::Existing::Replace : files::Existing::Refuse,
                  [&](long long row, long long total) { progress.Row(row, total); });
    progress.End();
    err << "velqa-export: " << written.rows << " linhas gravadas em " << o.output << "\n";
    if (!o.spreadsheet) {
        err << "velqa-export: " << exporter::FindingsStatus(written.findings)
            << (written.findings.empty() ? "" : " (velqa-export --check lista os campos)") << "\n";
    }
    return kExportOk;
}

// The ODBC data source named on the command line, else the database file through the engine the
// environment names.
std::shared_ptr<db::Engine> ExportEngine(const ExportOptions& o) {
    if (o.odbc.empty()) {
        return erp::MakeDatabaseFileEngine();
    }
    return std::make_shared<db::OdbcEngine>(
        erp::OdbcEngineOptions([odbc = o.odbc](const db::ParameterList&) { return odbc; }));
}

// One connection, one role check, for every document of the run.
int Export(const ExportOptions& o, std::ostream& out, std::ostream& err, Progress& progress) {
    std::error_code missing;
    if (o.odbc.empty() && !std::filesystem::exists(o.database, missing)) {
        throw ExportError(kExportBadArguments, "Banco de dados não encontrado: " + o.database);
    }
    if (!o.folder.empty()) {
        CheckFolder(o.folder);
    } else if (!o.check) {
        CheckTarget(o.output, o.force);
    }
    auto settings =
        db::DeploymentSettings::Load(db::DeploymentSettings::ExecutableDir() + "/velqa.conf");
    settings.database = o.database;
    TDataModule_Library dataModule(ExportEngine(o), settings);

    const exporter::ExportJob job;
    if (!o.folder.empty()) {
        return ExportBatch(job, o, err, progress);
    }
    if (o.check) {
        return CheckOnly(job, job.Resolve(o.documents.front()), o, out, err);
    }
    return ExportOne(job, o, err, progress);
}

}  // namespace

int RunExport(const ExportOptions& options, std::ostream& err) {
    return RunExport(options, std::cout, err);
}

int RunExport(const ExportOptions& options, std::ostream& out, std::ostream& err,
              Progress::Style style) {
    Progress progress(err, style);
    try {
        return Export(options, out, err, progress);
    } catch (const std::exception& e) {
        progress.End();
        err << "velqa-export: " << wording::UserMessage(e) << "\n";
        return FailureStatus(e);
    }
}
