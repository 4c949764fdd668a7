// Sends laid-out pages to a paged device: a printer (within its chosen page range) or a PDF file.
#pragma once

#include <string>

#include "reports/engine/LaidOutDocument.h"

class QPagedPaintDevice;
class QPrinter;

namespace reports {

// Pages `first` to `last` (1-based, inclusive, clamped to the document) on `device`, whose
// painting origin must be the paper's corner.
void PaintPages(QPagedPaintDevice& device, const LaidOutDocument& doc, int first, int last);

// A printer set up for the document's paper, painting from the paper's corner.
void PreparePrinter(QPrinter& printer, const LaidOutDocument& doc, const std::string& title);
// Prints the printer's page range (all pages when it has none).
void PrintDocument(QPrinter& printer, const LaidOutDocument& doc);
// Writes the whole document as a PDF file; the file is replaced only once complete.
void WritePdf(const LaidOutDocument& doc, const std::string& path, const std::string& title);

}  // namespace reports
