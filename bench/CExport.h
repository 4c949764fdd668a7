// The C baselines of the export benchmarks: the box query of a document stepped through SQLite's
// C API, and with a layout its lines written with stdio, byte for byte what the product writes.
#pragma once

#include <sqlite3.h>

#include <string>

#include "export/writer/Layouts.h"

namespace bench {

struct Document {
    double empresa = 0;
    double romaneio = 0;
};

// Which statement a C run steps: the product's translated box query on a connection with the
// module's functions and session, or the box query hand-written for plain SQLite
// (bench/PlainBoxQuery.sql, native functions only) on a plain connection.
enum class Statement { Translated, Plain };

// The product's box query (Oracle SQL) that a layout is written from.
std::string BoxQueryText(exporter::Layout layout);

// `database` opened with the module's functions, as the manager user, with the ERP's NLS
// settings.
sqlite3* OpenWithFunctions(const std::string& database);

// The rows of the document's box query; with a layout, written to `out` (every column read as
// text otherwise). The plain statement has the ERP and 203 layouts' columns only.
long CRun(const std::string& database, Statement which, const Document& d,
          const exporter::Layout* layout, const std::string& out);

}  // namespace bench
