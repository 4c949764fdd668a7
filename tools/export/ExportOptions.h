// Command line of velqa-export:
//   velqa-export [--db FILE | --odbc CONNECTION] --empresa N --layout erp|203|127|xlsx
//                DOCUMENT (--output PATH [--force] | --check)
//   velqa-export [--db FILE | --odbc CONNECTION] --empresa N --layout erp|203|127|xlsx
//                [DOCUMENT...] [--romaneios-de DD/MM/AAAA --ate DD/MM/AAAA] --pasta DIR [--force]
// where DOCUMENT is --romaneio K, --nota NUMBER [--serie S] or --sequencial-nota K.
// --db FILE is a stand-in database file (through the SQLite ODBC driver when VELQA_ENGINE=odbc);
// --odbc an ODBC connection string, with the user and password of the settings; without either,
// the connection string of the settings (VELQA_ODBC, or ODBC= in velqa.conf), as the module's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/job/ExportJob.h"
#include "export/writer/Layouts.h"

struct ExportOptions {
    std::string database;
    std::string odbc;  // ODBC connection string, instead of a database file
    double empresa = 0;
    // The documents named, in the order given, each of the company of --empresa.
    std::vector<exporter::DocumentRequest> documents;
    // --romaneios-de/--ate: every manifest whose invoices were issued within these days.
    std::optional<exporter::Period> manifestsIssued;
    exporter::Layout layout = exporter::Layout::Torvanel;
    // --layout xlsx: the box query's rows as a workbook, as the report screens write it.
    bool spreadsheet = false;
    std::string output;
    std::string folder;  // --pasta: one file per document, named as the export screen proposes
    bool force = false;
    bool check = false;  // the layout check alone: no file is written
    bool help = false;
};

// Throws std::invalid_argument with a message for the user on any bad argument. `settingsOdbc`
// is the deployment's connection string, used when the command line names no database.
ExportOptions ParseExportOptions(const std::vector<std::string>& args,
                                 const std::string& settingsOdbc = "");
// An argument as a message shows it: control bytes escaped, so that a stray escape sequence or
// line break in an argument cannot disguise the message around it.
std::string EscapedArgument(const std::string& text);
extern const char* const kExportUsage;
// --help: the usage, the batch form and the exit statuses.
extern const char* const kExportHelp;
