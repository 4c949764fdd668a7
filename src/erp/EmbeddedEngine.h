// The engine of the embedded default database: SQLite, with every statement translated from
// Oracle SQL, the Oracle functions and the stand-in ERP's routines on each connection.
#pragma once

#include <memory>

#include "database/engines/sqlite/SqliteEngine.h"

namespace erp {

std::shared_ptr<db::SqliteEngine> MakeEmbeddedEngine();

}  // namespace erp
