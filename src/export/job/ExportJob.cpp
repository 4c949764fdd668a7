// Naming the document, then reading its boxes once: the box query opened forward-only, its rows
// counted beforehand over the statement's joins alone, for the progress and the worksheet's limit.
#include "export/job/ExportJob.h"

#include "database/core/Query.h"
#include "export/job/ProposedFileName.h"
#include "export/job/WriteAndCheck.h"
#include "export/query/BoxQueries.h"
#include "export/query/CountStatement.h"
#include "framework/dialogs/Progress.h"
#include "reports/spreadsheet/SheetRows.h"
#include "reports/spreadsheet/SpreadsheetWriter.h"

namespace exporter {

namespace {

// The spreadsheet writer tells of each row as it begins it, `done` rows before it: that row is
// the one being written.
class SpreadsheetProgress : public framework::Progress {
  public:
    SpreadsheetProgress(const RowProgress& progress, long long total)
        : progress_(progress), total_(total) {}
    bool Advance(const std::string&, long long done, long long) override {
        progress_(done + 1, total_);
        return true;
    }

  private:
    const RowProgress& progress_;
    long long total_;
};

// The box query of the layout for the document, open, read forward-only: every box once, with
// no row cache behind it.
class BoxRows {
  public:
    BoxRows(const std::string& database, const Document& document, Layout layout)
        : sql_(BoxQuerySql(layout)), rows_(database) {
        rows_.UniDirectional = true;
        rows_.SQL().SetText(sql_);
        BindBoxQuery(rows_, document);
        rows_.Open();
        if (rows_.IsEmpty()) {
            throw ExportRefused(ExportRefused::Reason::NoBoxes, kNoBoxes);
        }
    }
    db::Query& Rows() { return rows_; }
    // The number of rows, counted over the statement's joins with the same values.
    long long Count(const std::string& database, const Document& document) const {
        db::Query q(database);
        q.SQL().SetText(CountStatement(sql_));
        BindBoxQuery(q, document);
        q.Open();
        return q.Fields(0).AsInteger();
    }

  private:
    std::string sql_;
    db::Query rows_;
};

}  // namespace

std::string BoxQuerySql(Layout layout) {
    return layout == Layout::P127 ? Q127Sql(ReceiverCnpj()) : MainTableSql();
}

ExportJob::ExportJob(std::string database) : database_(database), documents_(database) {}

void ExportJob::CheckCompany(double company) const {
    if (company != 0 && !documents_.CompanyPermitted(company)) {
        throw ExportRefused(ExportRefused::Reason::UnknownDocument,
                            "Empresa " + std::to_string(static_cast<long long>(company)) +
                                ": o usuário não tem permissão para ela.");
    }
}

std::vector<double> ExportJob::ManifestsIssuedBetween(double company, const Period& period) const {
    CheckCompany(company);
    InvoiceCriteria criteria;
    criteria.company = {company, CompanyMatch::ZeroMeansEvery};
    criteria.issuedBetween = period;
    return documents_.ManifestsOfInvoices(criteria);
}

Document ExportJob::Resolve(const DocumentRequest& request) const {
    const auto refuse = [](const std::string& message) {
        return ExportRefused(ExportRefused::Reason::UnknownDocument, message);
    };
    CheckCompany(request.company);
    const CompanyScope company{request.company, CompanyMatch::ZeroMeansEvery};
    if (request.manifest) {
        if (!documents_.Manifest(*request.manifest, company)) {
            throw refuse(kManifestInvalid);
        }
        return {Document::Type::Manifest, request.company, *request.manifest};
    }
    InvoiceCriteria criteria;
    criteria.company = company;
    criteria.key = request.invoiceKey;
    criteria.number = request.invoiceNumber;
    criteria.series = request.series;
    const InvoiceMatches matches = documents_.Invoices(criteria);
    if (matches.open.empty()) {
        throw refuse(matches.cancelled ? "Nota Fiscal cancelada: não é exportada."
                                       : kInvoiceInvalid);
    }
    if (matches.open.size() > 1) {
        std::string keys;
        for (const auto& key : matches.open) {
            keys += (keys.empty() ? "" : ", ") + key.ToString();
        }
        throw refuse("Mais de uma nota fiscal com este número (chaves " + keys +
                     "); escolha com --serie ou --sequencial-nota.");
    }
    return {Document::Type::Invoice, request.company, matches.open.front().ToDouble()};
}

std::string ExportJob::ProposedFileName(const Document& document, bool spreadsheet) const {
    // MainTable names the file in every layout, as on the screen; its first row is all it reads.
    BoxRows boxes(database_, document, Layout::Torvanel);
    return exporter::ProposedFileName(boxes.Rows(), spreadsheet);
}

CheckedRows ExportJob::Check(const Document& document, Layout layout) const {
    BoxRows boxes(database_, document, layout);
    CheckedRows checked;
    checked.findings = CheckRows(boxes.Rows(), layout);
    checked.rows = boxes.Rows().FetchedCount();
    return checked;
}

WrittenFile ExportJob::Write(const Document& document, Layout layout, bool spreadsheet,
                             const std::string& target, files::Existing existing,
                             const RowProgress& progress) const {
    // The workbook holds every column of MainTable.
    BoxRows boxes(database_, document, spreadsheet ? Layout::Torvanel : layout);
    const long long total = boxes.Count(database_, document);
    const RowProgress shown = progress ? progress : [](long long, long long) {};
    WrittenFile written;
    if (spreadsheet) {
        // Too many rows for a worksheet are refused before writing any.
        reports::RefuseRowCountPastSheet(total, target);
        SpreadsheetProgress sheetProgress(shown, total);
        // A fresh writer, as a report screen opened for this export: "Relatório" and one empty
        // sheet.
        reports::SpreadsheetWriter().Write(boxes.Rows(), target, existing, &sheetProgress);
        written.rows = total;
        return written;
    }
    // Without Existing::Replace, a target that appeared meanwhile is never replaced.
    files::AtomicFile file(target, existing);
    const WrittenLines lines =
        WriteAndCheck(boxes.Rows(), layout, file, [&](int line) { shown(line, total); });
    file.Commit();
    written.rows = lines.lines;
    written.findings = lines.findings;
    return written;
}

}  // namespace exporter
