// One document's export without a screen: the document named is checked against the user's
// companies and the documents' rules, its boxes are read once, forward-only, and written in one
// layout (or as a workbook), or only checked. The connection is the caller's and stays open
// between jobs, so one connection can export any number of documents.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/check/LayoutCheck.h"
#include "export/query/Documents.h"
#include "export/writer/Layouts.h"
#include "files/AtomicFile.h"

namespace exporter {

// The export stopped before anything was written, for a reason the user reads in the message.
class ExportRefused : public std::runtime_error {
  public:
    enum class Reason {
        UnknownDocument,  // unknown, cancelled or ambiguous, or of a company the user may not see
        NoBoxes,
    };
    ExportRefused(Reason why, const std::string& message)
        : std::runtime_error(message), reason(why) {}
    Reason reason;
};

// A document as a command line names it: exactly one of the manifest, the invoice number (with
// its series, when given) and the invoice key.
struct DocumentRequest {
    double company = 0;  // 0: every company the user may see
    std::optional<double> manifest;
    std::optional<double> invoiceNumber;
    std::optional<std::string> series;
    std::optional<double> invoiceKey;
};

// The statement of a layout's box query: MainTable's for the ERP and 203 layouts (and the
// workbook), Q_127's for the 127 layout, with the installation's receiving company.
std::string BoxQuerySql(Layout layout);

// How far the writing got: row `row` of `total`, as it is written.
using RowProgress = std::function<void(long long row, long long total)>;

struct CheckedRows {
    long long rows = 0;
    std::vector<LayoutFinding> findings;
};

struct WrittenFile {
    long long rows = 0;
    std::vector<LayoutFinding> findings;  // none for a workbook
};

class ExportJob {
  public:
    explicit ExportJob(std::string database = "Data_Base");

    // Throws ExportRefused(UnknownDocument) for a company the user may not see (0 passes).
    void CheckCompany(double company) const;
    // The manifests of the company (0: of every company the user may see) whose invoices were
    // issued within the period, in key order (Documents::ManifestsOfInvoices); throws as
    // CheckCompany.
    std::vector<double> ManifestsIssuedBetween(double company, const Period& period) const;
    // The document the request names; throws ExportRefused(UnknownDocument) with the reason.
    Document Resolve(const DocumentRequest& request) const;
    // The name the export screen proposes for the document's file (ProposedFileName of its
    // first box); throws ExportRefused(NoBoxes).
    std::string ProposedFileName(const Document& document, bool spreadsheet) const;
    // The layout check of every box, no file written; throws ExportRefused(NoBoxes).
    CheckedRows Check(const Document& document, Layout layout) const;
    // Writes the boxes to `target` in `layout`, or with `spreadsheet` the box query's rows as a
    // workbook; the file appears whole or not at all. Throws ExportRefused(NoBoxes), and
    // files::FileError or the writers' errors.
    WrittenFile Write(const Document& document, Layout layout, bool spreadsheet,
                      const std::string& target, files::Existing existing,
                      const RowProgress& progress = {}) const;

  private:
    std::string database_;
    Documents documents_;
};

}  // namespace exporter
