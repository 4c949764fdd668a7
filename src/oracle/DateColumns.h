// What the translator may know of a database's schema: which columns of which tables hold
// DATEs (stored as day counts, which SQLite cannot tell from numbers).
#pragma once

#include <functional>
#include <string>

namespace oracle {

// True when `column` of the SQLite table `table` (SCHEMA__TABLE, upper case) is declared DATE.
using DateColumnTest = std::function<bool(const std::string& table, const std::string& column)>;

}  // namespace oracle
