// The documents whose boxes are exported, and the rules that say which ones may be: a manifest
// counts only when it carries an invoice, a cancelled invoice never does, and an invoice number
// may be shared by several invoices. The export screen and velqa-export both ask here; each
// statement runs on the connection named when the rules are made, so one connection serves any
// number of documents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/core/Variant.h"

namespace db {
class Query;
}

namespace exporter {

// The users' words for a document these rules refuse, and for a document without boxes.
constexpr const char* kManifestInvalid = "Romaneio inválido ou não cadastrado.";
constexpr const char* kInvoiceInvalid = "Nota Fiscal Inválida ou não cadastrada.";
constexpr const char* kNoBoxes =
    "ATENÇÃO! Não foi encontrado caixas expedidas para este Romaneio/Nota. Por favor verifique.";

// The rules as conditions, for the lookups that list the documents: a manifest (alias R) that
// carries an invoice, and an invoice (alias N) that is not cancelled.
constexpr const char* kManifestCarriesInvoice =
    "EXISTS (SELECT 1 FROM VELQA_MAT.NOTA_SAIDA NS "
    "WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)";
constexpr const char* kInvoiceNotCancelled = "N.SITUACAO <> 'C'";

// How a company code narrows a document. The screen's lookups and checks take its company list
// as it is, so "< Todas >" (code 0) matches no document; velqa-export's code 0 stands for every
// company, and the box query keeps to those the user may see.
enum class CompanyMatch { Exact, ZeroMeansEvery };

struct CompanyScope {
    double code = 0;
    CompanyMatch match = CompanyMatch::Exact;
};

// One document whose boxes the box queries select: a manifest, or one invoice by its key.
struct Document {
    enum class Type { Manifest, Invoice };
    Type type = Type::Manifest;
    double company = 0;  // 0: every company the user may see
    double key = 0;      // SEQUENCIAL_ROMANEIO or SEQUENCIAL_NOTA_SAIDA
};

// Days as day numbers (db::DateTime), both ends included.
struct Period {
    double first = 0;
    double last = 0;
};

// What names an invoice: its key, or its number (with the series, or within a period of
// issue, when given).
struct InvoiceCriteria {
    CompanyScope company;
    std::optional<double> key;
    std::optional<double> number;
    std::optional<std::string> series;
    std::optional<Period> issuedBetween;
};

struct InvoiceMatches {
    std::vector<db::Variant> open;  // the keys of the invoices not cancelled, in key order
    bool cancelled = false;         // a cancelled invoice matched as well
};

class Documents {
  public:
    explicit Documents(std::string database = "Data_Base");

    // Whether the connection's user may see the company (VELQA.PERMISSAO_EMPRESA).
    bool CompanyPermitted(double company) const;
    // "Faturamento: dd/mm/yyyy Placa: ..." for a manifest of the company that carries at least
    // one invoice; nothing for any other.
    std::optional<std::string> Manifest(double manifest, const CompanyScope& company) const;
    InvoiceMatches Invoices(const InvoiceCriteria& criteria) const;
    // The manifests, in key order, on which an invoice the criteria name travels: an invoice
    // not cancelled, of a company the connection's user may see. With a period, these are the
    // manifests whose invoices were issued within it, the dates read as the screen's invoice
    // search by period reads them.
    std::vector<double> ManifestsOfInvoices(const InvoiceCriteria& criteria) const;

  private:
    std::string database_;
};

// The statements of the screen's lookup lists, of one company (its code written in) and within a
// period, when given, of issue or of billing (the dates written from their values, so that
// nothing but a date enters the statement): the invoices not cancelled, newest first, and the
// manifests that carry an invoice, highest first.
std::string InvoiceListSql(int company, const std::optional<Period>& issued);
std::string ManifestListSql(int company, const std::optional<Period>& billed);

// Sets the four parameters of a box query (the screen's MainTable and Q_127 alike).
void BindBoxQuery(db::Query& query, const Document& document);

}  // namespace exporter
