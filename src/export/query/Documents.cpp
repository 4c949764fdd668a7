// The document statements: every value bound, the company condition the one line in which the
// screen's and the command line's reading of a company differ.
#include "export/query/Documents.h"

#include "database/core/DateTime.h"
#include "database/core/Query.h"

namespace exporter {

namespace {

// The condition on `column` for the company, bound as :CODIGO_EMPRESA; `gap` lines up the
// equals sign with the statement's other conditions.
std::string CompanyCondition(const std::string& column, CompanyMatch match,
                             const std::string& gap = " ") {
    return column + gap + "= " +
           (match == CompanyMatch::Exact
                ? std::string(":CODIGO_EMPRESA")
                : "DECODE(:CODIGO_EMPRESA, 0, " + column + ", :CODIGO_EMPRESA)");
}

// "\n<keyword>'dd/mm/yyyy' AND 'dd/mm/yyyy'", or nothing without a period.
std::string PeriodClause(const std::string& keyword, const std::optional<Period>& period) {
    if (!period) {
        return "";
    }
    const auto text = [](double day) { return db::FormatDate(day, "dd/mm/yyyy", '/'); };
    return "\n" + keyword + "'" + text(period->first) + "' AND '" + text(period->last) + "'";
}

// The invoices the criteria name: the conditions after the statement's FROM, and their values.
void AddInvoiceConditions(db::Query& q, const InvoiceCriteria& c) {
    q.SQL().Add(" WHERE " + CompanyCondition("N.CODIGO_EMPRESA", c.company.match));
    if (c.key) {
        q.SQL().Add("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    }
    if (c.number) {
        q.SQL().Add("   AND N.NOTA_SAIDA = :NOTA_SAIDA");
    }
    if (c.series) {
        q.SQL().Add("   AND N.SERIE = :SERIE");
    }
    if (c.issuedBetween) {
        q.SQL().Add("   AND N.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL");
    }
}

void BindInvoiceConditions(db::Query& q, const InvoiceCriteria& c) {
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(c.company.code);
    if (c.key) {
        q.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(*c.key);
    }
    if (c.number) {
        q.ParamByName("NOTA_SAIDA").SetAsFloat(*c.number);
    }
    if (c.series) {
        q.ParamByName("SERIE").SetAsString(*c.series);
    }
    if (c.issuedBetween) {
        q.ParamByName("DATA_INICIAL").SetAsDateTime(c.issuedBetween->first);
        q.ParamByName("DATA_FINAL").SetAsDateTime(c.issuedBetween->last);
    }
}

}  // namespace

Documents::Documents(std::string database) : database_(std::move(database)) {}

bool Documents::CompanyPermitted(double company) const {
    db::Query q(database_);
    q.SQL().Add("SELECT VELQA.PERMISSAO_EMPRESA(:EMPRESA) PERMITIDA FROM DUAL");
    q.ParamByName("EMPRESA").SetAsFloat(company);
    q.Open();
    return q.FieldByName("PERMITIDA").AsInteger() == 1;
}

std::optional<std::string> Documents::Manifest(double manifest, const CompanyScope& company) const {
    db::Query q(database_);
    q.SQL().Add(
        "SELECT 'Faturamento: '||TO_CHAR(R.DATA, 'DD/MM/YYYY')||' Placa: '||R.PLACA_VEICULO as "
        "ROMANEIO");
    q.SQL().Add("  FROM VELQA_VEN.ROMANEIO R");
    q.SQL().Add(" WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    q.SQL().Add("   AND " + CompanyCondition("R.CODIGO_EMPRESA", company.match, "      "));
    q.SQL().Add(std::string("   AND ") + kManifestCarriesInvoice);
    q.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(manifest);
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(company.code);
    q.Open();
    if (q.IsEmpty()) {
        return std::nullopt;
    }
    return q.FieldByName("ROMANEIO").AsString();
}

InvoiceMatches Documents::Invoices(const InvoiceCriteria& c) const {
    db::Query q(database_);
    q.SQL().Add(std::string("SELECT N.SEQUENCIAL_NOTA_SAIDA, CASE WHEN ") + kInvoiceNotCancelled +
                " THEN 0 ELSE 1 END CANCELADA");
    q.SQL().Add("  FROM VELQA_MAT.NOTA_SAIDA N");
    AddInvoiceConditions(q, c);
    q.SQL().Add(" ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
    BindInvoiceConditions(q, c);
    q.Open();
    InvoiceMatches matches;
    for (; !q.Eof(); q.Next()) {
        if (q.FieldByName("CANCELADA").AsInteger() == 1) {
            matches.cancelled = true;
        } else {
            matches.open.push_back(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
        }
    }
    return matches;
}

std::vector<double> Documents::ManifestsOfInvoices(const InvoiceCriteria& c) const {
    db::Query q(database_);
    q.SQL().Add("SELECT DISTINCT N.SEQUENCIAL_ROMANEIO");
    q.SQL().Add("  FROM VELQA_MAT.NOTA_SAIDA N");
    AddInvoiceConditions(q, c);
    q.SQL().Add(std::string("   AND ") + kInvoiceNotCancelled);
    q.SQL().Add("   AND N.SEQUENCIAL_ROMANEIO IS NOT NULL");
    q.SQL().Add("   AND (SELECT VELQA.PERMISSAO_EMPRESA(N.CODIGO_EMPRESA) FROM DUAL) = 1");
    q.SQL().Add(" ORDER BY N.SEQUENCIAL_ROMANEIO");
    BindInvoiceConditions(q, c);
    q.Open();
    std::vector<double> manifests;
    for (; !q.Eof(); q.Next()) {
        manifests.push_back(q.Fields(0).AsFloat());
    }
    return manifests;
}

std::string InvoiceListSql(int company, const std::optional<Period>& issued) {
    return "SELECT SEQUENCIAL_NOTA_SAIDA \"Nota\", N.NOTA_SAIDA \"Nota Saída\", "
           "C.NOME_FANTAZIA \"Cliente\", N.DATA_EMISSAO \"Emissão\"\n"
           "FROM VELQA_MAT.NOTA_SAIDA N,\nVELQA_FIN.CLIENTE C\n"
           "WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE\nAND N.CODIGO_EMPRESA = " +
           std::to_string(company) + PeriodClause("AND N.DATA_EMISSAO BETWEEN ", issued) +
           "\nAND " + kInvoiceNotCancelled + "\n ORDER BY N.DATA_EMISSAO DESC";
}

std::string ManifestListSql(int company, const std::optional<Period>& billed) {
    return "SELECT R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data Faturamento\", "
           "R.DATA_SAIDA \"Data Saída\", R.PLACA_VEICULO \"Placa\"\n"
           "FROM VELQA_VEN.ROMANEIO R\nWHERE R.CODIGO_EMPRESA = " +
           std::to_string(company) + "\nAND " + kManifestCarriesInvoice +
           PeriodClause("AND R.DATA BETWEEN ", billed) + "\n ORDER BY R.sequencial_romaneio DESC";
}

void BindBoxQuery(db::Query& query, const Document& document) {
    const bool manifest = document.type == Document::Type::Manifest;
    query.ParamByName("CODIGO_EMPRESA").SetAsFloat(document.company);
    query.ParamByName("TIPO").SetAsString(manifest ? "R" : "N");
    query.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(manifest ? document.key : 0);
    query.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(manifest ? 0 : document.key);
}

}  // namespace exporter
