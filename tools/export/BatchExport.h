// velqa-export --pasta: several documents on one connection, each written whole into the folder
// under the name the export screen proposes, or refused on a line of its own while the others
// go on.
#pragma once

#include <ostream>

#include "ExportOptions.h"
#include "Progress.h"
#include "export/job/ExportJob.h"

// Exports the documents of `options` and of its period in turn; returns the worst of their
// statuses (WorseStatus). Throws, as one export does, only for what stops every document: a
// company the user may not see, the database failing to list the period's manifests.
int ExportBatch(const exporter::ExportJob& job, const ExportOptions& options, std::ostream& err,
                Progress& progress);
