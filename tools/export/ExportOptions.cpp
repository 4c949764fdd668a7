// Argument checks: every value is validated here, before any database work.
#include "ExportOptions.h"

#include <set>
#include <stdexcept>

#include "database/core/DateTime.h"
#include "database/core/ParseNumber.h"

const char* const kExportUsage =
    "usage: velqa-export [--db FILE | --odbc CONNECTION] --empresa N\n"
    "                    (--romaneio K | --nota NUMBER [--serie S] |\n"
    "                    --sequencial-nota K) --layout erp|203|127|xlsx\n"
    "                    (--output PATH [--force] | --check)\n"
    "       velqa-export [--db FILE | --odbc CONNECTION] --empresa N\n"
    "                    [--romaneio K | --nota NUMBER [--serie S] | --sequencial-nota K]...\n"
    "                    [--romaneios-de DD/MM/AAAA --ate DD/MM/AAAA]\n"
    "                    --layout erp|203|127|xlsx --pasta DIR [--force]\n";

const char* const kExportHelp =
    "\n"
    "--pasta DIR writes one file per document into DIR, named as the export screen proposes\n"
    "(NOME_ARQUIVO.TXT, NOME_ARQUIVO.xlsx for --layout xlsx): first the documents named, in\n"
    "order, then the manifests whose invoices (not cancelled) were issued from --romaneios-de to\n"
    "--ate, both days included, in key order. A file already in DIR is replaced only with\n"
    "--force; a second document proposing the name of an earlier one is refused. Each document\n"
    "ends with one line on stderr: the document, its status and what happened.\n"
    "\n"
    "exit status:\n"
    "  0  written (--check: every box fits its layout)\n"
    "  1  any other error (the database, the connection)\n"
    "  2  bad arguments\n"
    "  3  unknown, cancelled or ambiguous document, a manifest without invoices, or a company\n"
    "     the user may not see\n"
    "  4  no boxes\n"
    "  5  target not writable, or already there without --force\n"
    "  6  --check: some box has fields out of its layout\n"
    "  7  --check: the findings could not be written to stdout\n"
    "With --pasta the status is the worst of the documents', worst first: 1, 5, 3, 4, 0.\n";

std::string EscapedArgument(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// The options that name documents, and so may be given any number of times.
const std::set<std::string> kRepeatable = {"--romaneio", "--nota", "--serie", "--sequencial-nota"};

std::string Quoted(const std::string& text) {
    return "'" + EscapedArgument(text) + "'";
}

// A whole non-negative number, as document keys and company codes are.
double WholeNumber(const std::string& option, const std::string& text) {
    if (text.empty() || text.size() > 15 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw std::invalid_argument(option + " expects a whole number, not " + Quoted(text));
    }
    return *db::ParseNumber<double>(text);
}

// A day written DD/MM/AAAA, as the export screen's period fields take it.
double Day(const std::string& option, const std::string& text) {
    double day = 0;
    if (text.size() != 10 || text[2] != '/' || text[5] != '/' ||
        !db::ParseDate(text, "dd/mm/yyyy", '/', day)) {
        throw std::invalid_argument(option + " expects a date DD/MM/AAAA, not " + Quoted(text));
    }
    return day;
}

// --serie belongs to the --nota right before it; a single --nota takes a single --serie
// wherever it stands, as before documents could be repeated.
void AttachSeries(std::vector<exporter::DocumentRequest>& documents,
                  const std::vector<std::string>& loose) {
    if (loose.empty()) {
        return;
    }
    std::vector<exporter::DocumentRequest*> invoices;
    for (auto& d : documents) {
        if (d.invoiceNumber) {
            invoices.push_back(&d);
        }
    }
    if (invoices.empty()) {
        throw std::invalid_argument("--serie goes with --nota");
    }
    if (invoices.size() > 1) {
        throw std::invalid_argument("--serie goes right after its --nota when several are given");
    }
    if (loose.size() > 1 || invoices.front()->series) {
        throw std::invalid_argument("--serie is given twice");
    }
    invoices.front()->series = loose.front();
}

}  // namespace

ExportOptions ParseExportOptions(const std::vector<std::string>& args,
                                 const std::string& settingsOdbc) {
    ExportOptions o;
    bool haveEmpresa = false;
    bool haveLayout = false;
    std::optional<double> periodStart;
    std::optional<double> periodEnd;
    std::vector<std::string> looseSeries;
    bool afterNota = false;  // the option just read was --nota
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) == 0 && !kRepeatable.count(a) && !seen.insert(a).second) {
            throw std::invalid_argument(EscapedArgument(a) + " is given twice");
        }
        const bool followsNota = afterNota;
        afterNota = false;
        if (a == "--force" || a == "--check" || a == "--help") {
            (a == "--force" ? o.force : a == "--check" ? o.check : o.help) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            throw std::invalid_argument(a.rfind("--", 0) == 0
                                            ? EscapedArgument(a) + " needs a value"
                                            : "unexpected argument " + Quoted(a));
        }
        const std::string& v = args[++i];
        if (a == "--db") {
            o.database = v;
        } else if (a == "--odbc") {
            o.odbc = v;
        } else if (a == "--empresa") {
            o.empresa = WholeNumber(a, v);
            haveEmpresa = true;
        } else if (a == "--romaneio") {
            o.documents.emplace_back().manifest = WholeNumber(a, v);
        } else if (a == "--nota") {
            o.documents.emplace_back().invoiceNumber = WholeNumber(a, v);
            afterNota = true;
        } else if (a == "--serie") {
            if (followsNota && !o.documents.back().series) {
                o.documents.back().series = v;
            } else {
                looseSeries.push_back(v);
            }
        } else if (a == "--sequencial-nota") {
            o.documents.emplace_back().invoiceKey = WholeNumber(a, v);
        } else if (a == "--romaneios-de") {
            periodStart = Day(a, v);
        } else if (a == "--ate") {
            periodEnd = Day(a, v);
        } else if (a == "--layout") {
            if (v == "erp") {
                o.layout = exporter::Layout::Torvanel;
            } else if (v == "203") {
                o.layout = exporter::Layout::P203;
            } else if (v == "127") {
                o.layout = exporter::Layout::P127;
            } else if (v == "xlsx") {
                o.spreadsheet = true;
            } else {
                throw std::invalid_argument("--layout must be erp, 203, 127 or xlsx, not " +
                                            Quoted(v));
            }
            haveLayout = true;
        } else if (a == "--output") {
            o.output = v;
        } else if (a == "--pasta") {
            o.folder = v;
        } else {
            throw std::invalid_argument("unknown option " + Quoted(a));
        }
    }
    if (o.help) {
        return o;
    }
    AttachSeries(o.documents, looseSeries);
    for (auto& d : o.documents) {
        d.company = o.empresa;
    }
    if (o.check && (!o.output.empty() || o.force)) {
        throw std::invalid_argument("--check writes no file: leave out --output and --force");
    }
    if (o.check && !o.folder.empty()) {
        throw std::invalid_argument("--check writes no file: leave out --pasta");
    }
    if (!o.output.empty() && !o.folder.empty()) {
        throw std::invalid_argument("give --output or --pasta, not both");
    }
    if (o.check && o.spreadsheet) {
        throw std::invalid_argument("--check checks the text layouts, not xlsx");
    }
    if (!o.database.empty() && !o.odbc.empty()) {
        throw std::invalid_argument("give --db or --odbc, not both");
    }
    if (o.database.empty() && o.odbc.empty()) {
        o.odbc = settingsOdbc;
    }
    if ((o.database.empty() && o.odbc.empty()) || !haveEmpresa || !haveLayout ||
        (o.output.empty() && !o.check && o.folder.empty())) {
        throw std::invalid_argument(
            "--db (or --odbc), --empresa, --layout and --output are required");
    }
    if (periodStart.has_value() != periodEnd.has_value()) {
        throw std::invalid_argument("--romaneios-de and --ate go together");
    }
    if (periodStart) {
        if (*periodEnd < *periodStart) {
            throw std::invalid_argument("--ate is before --romaneios-de");
        }
        if (o.folder.empty()) {
            throw std::invalid_argument("--romaneios-de writes a file per manifest: give --pasta");
        }
        o.manifestsIssued = exporter::Period{*periodStart, *periodEnd};
    }
    if (o.folder.empty() && o.documents.size() != 1) {
        throw std::invalid_argument("give exactly one of --romaneio, --nota, --sequencial-nota");
    }
    if (o.documents.empty() && !o.manifestsIssued) {
        throw std::invalid_argument(
            "--pasta needs documents: --romaneio, --nota, --sequencial-nota or --romaneios-de");
    }
    for (const auto& d : o.documents) {
        if (d.manifest && *d.manifest == 0) {
            throw std::invalid_argument(
                "--romaneio 0 would export every manifest; give one manifest");
        }
        if (d.invoiceKey && *d.invoiceKey == 0) {
            throw std::invalid_argument("--sequencial-nota 0 would export every invoice; give one");
        }
    }
    return o;
}
