// Writes the rows of an open query as lines of one layout: Windows-1252 bytes, CR LF after each
// line, no byte-order mark. Used by the export screen and by the headless export alike.
#pragma once

#include <functional>

#include "export/writer/Layouts.h"
#include "files/AtomicFile.h"

namespace exporter {

// Writes every row from the first to the last; `afterLine(n)` runs after line n (1-based).
// Returns the number of lines written.
int WriteRows(db::Query& rows, Layout layout, files::AtomicFile& file,
              const std::function<void(int)>& afterLine = {});

}  // namespace exporter
