// Exit statuses of velqa-export, the failure each one stands for, and which of two is worse.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

enum ExportStatus {
    kExportOk = 0,
    kExportFailed = 1,  // a database or other error
    kExportBadArguments = 2,
    kExportUnknownDocument = 3,
    kExportNoBoxes = 4,
    kExportCannotWrite = 5,
    kExportFieldsOutOfLayout = 6,   // --check: some box has a field out of its layout
    kExportFindingsNotWritten = 7,  // --check: the findings could not be written to stdout
};

// A failure of the command line's own, with the status it ends with.
struct ExportError : std::runtime_error {
    ExportError(int s, const std::string& message) : std::runtime_error(message), status(s) {}
    int status;
};

// The status a failure ends an export with: an ExportError's own, the export unit's refusals
// (3, or 4 for no boxes), a file that could not be written (5), anything else 1.
int FailureStatus(const std::exception& failure);

// The worse of two statuses of the documents of one run, worst first: 1 (a failure nobody
// could foresee: the database, the connection), 5 (a file not written), 3 (a document the
// rules refuse), 4 (a document without boxes), 0.
int WorseStatus(int a, int b);
