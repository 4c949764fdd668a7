// The shipped-label export without a screen, for scheduled jobs and machines without a display:
// the export unit that the export screen calls too (export/job), run from the command line.
#pragma once

#include <ostream>

#include "ExportOptions.h"
#include "ExportStatus.h"
#include "Progress.h"

// Runs one export, a batch into a folder (--pasta), or with --check the layout check alone; the
// check's findings go to `out` (one line each), messages and progress to `err`. Never leaves a
// partial file. `progress` says how `err` shows the progress: in place on a terminal, in whole
// lines into a log.
int RunExport(const ExportOptions& options, std::ostream& out, std::ostream& err,
              Progress::Style progress = Progress::Style::InPlace);
// The same with the findings on standard output.
int RunExport(const ExportOptions& options, std::ostream& err);
