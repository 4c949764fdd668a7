// The engine of the embedded default database: SQLite, with every statement translated from
// Oracle SQL, the Oracle functions and the stand-in ERP's routines on each connection.
#pragma once

#include <memory>

#include "database/engines/sqlite/SqliteEngine.h"

namespace erp {

// The engine's options, for a caller that adds to them (a trace of the statements sent, say).
db::SqliteOptions EmbeddedEngineOptions();
std::shared_ptr<db::SqliteEngine> MakeEmbeddedEngine();

}  // namespace erp
