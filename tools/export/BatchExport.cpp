// One line per document on stderr: "velqa-export: <document>: status <N>: <what happened>", then
// a last line with the totals.
#include "BatchExport.h"

#include <filesystem>
#include <map>

#include "ExportStatus.h"
#include "Targets.h"
#include "export/check/FindingText.h"
#include "wording/DatabaseMessages.h"

namespace {

// The document as its option names it.
std::string Label(const exporter::DocumentRequest& request) {
    const auto whole = [](double n) { return std::to_string(static_cast<long long>(n)); };
    if (request.manifest) {
        return "romaneio " + whole(*request.manifest);
    }
    if (request.invoiceKey) {
        return "sequencial-nota " + whole(*request.invoiceKey);
    }
    return "nota " + whole(*request.invoiceNumber) +
           (request.series ? " série " + EscapedArgument(*request.series) : "");
}

// The documents named, then the period's manifests.
std::vector<exporter::DocumentRequest> Requests(const exporter::ExportJob& job,
                                                const ExportOptions& o) {
    job.CheckCompany(o.empresa);
    auto requests = o.documents;
    if (o.manifestsIssued) {
        for (const double manifest : job.ManifestsIssuedBetween(o.empresa, *o.manifestsIssued)) {
            auto& request = requests.emplace_back();
            request.company = o.empresa;
            request.manifest = manifest;
        }
    }
    return requests;
}

}  // namespace

int ExportBatch(const exporter::ExportJob& job, const ExportOptions& o, std::ostream& err,
                Progress& progress) {
    const auto requests = Requests(job, o);
    const int count = static_cast<int>(requests.size());
    // Each name goes to the first document that proposes it: no file of this run is replaced.
    std::map<std::string, std::string> namedBy;
    int worst = kExportOk;
    int written = 0;
    long long boxes = 0;
    progress.Documents(0, count, 0);
    for (int i = 0; i < count; ++i) {
        const std::string label = Label(requests[i]);
        int status = kExportOk;
        std::string outcome;
        try {
            const exporter::Document document = job.Resolve(requests[i]);
            const std::string name = job.ProposedFileName(document, o.spreadsheet);
            const std::string target = (std::filesystem::path(o.folder) / name).string();
            const auto [first, fresh] = namedBy.emplace(name, label);
            if (!fresh) {
                throw ExportError(kExportCannotWrite, "O arquivo " + target + " é o de " +
                                                          first->second +
                                                          " nesta execução; nada foi gravado.");
            }
            CheckTarget(target, o.force);
            const auto file =
                job.Write(document, o.layout, o.spreadsheet, target,
                          o.force ? files::Existing::Replace : files::Existing::Refuse,
                          [&](long long row, long long total) { progress.Row(row, total); });
            ++written;
            boxes += file.rows;
            outcome = std::to_string(file.rows) + " linhas gravadas em " + target;
            if (!o.spreadsheet) {
                outcome += "; " + exporter::FindingsStatus(file.findings) +
                           (file.findings.empty() ? "" : " (velqa-export --check lista os campos)");
            }
        } catch (const std::exception& e) {
            status = FailureStatus(e);
            outcome = wording::UserMessage(e);
        }
        progress.End();
        err << "velqa-export: " << label << ": status " << status << ": " << outcome << "\n";
        worst = WorseStatus(worst, status);
        progress.Documents(i + 1, count, boxes);
    }
    progress.End();
    err << "velqa-export: " << written << " de " << count << " documentos gravados, " << boxes
        << " caixas; status " << worst << "\n";
    return worst;
}
