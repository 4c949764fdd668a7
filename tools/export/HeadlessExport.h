// The shipped-label export without a screen: the same box queries and writer as the export
// screen, for scheduled jobs and machines without a display.
#pragma once

#include <ostream>

#include "ExportOptions.h"

// Exit statuses of velqa-export.
enum ExportStatus {
    kExportOk = 0,
    kExportFailed = 1,  // a database or other error
    kExportBadArguments = 2,
    kExportUnknownDocument = 3,
    kExportNoBoxes = 4,
    kExportCannotWrite = 5,
};

// Runs one export; messages and progress go to `err`. Never leaves a partial file.
int RunExport(const ExportOptions& options, std::ostream& err);
