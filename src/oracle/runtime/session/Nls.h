// Per-connection NLS settings (decimal and group characters, date format, date language and
// territory). They live in a TEMP table of the connection, so that every party working on one
// connection sees the same session.
#pragma once

#include <cstdint>
#include <string>

#include "oracle/runtime/formats/NlsSettings.h"

struct sqlite3;

namespace oracle {

// The session's settings; Oracle's defaults for whatever was never set.
NlsSettings GetNls(sqlite3* db);
// Checks the settings as ALTER SESSION would (two different characters, neither a digit nor one
// of + - < >; a date format this layer can apply) and stores them. Throws std::invalid_argument
// for settings it refuses, std::runtime_error when SQLite fails.
void SetNls(sqlite3* db, const NlsSettings& nls);

// The settings of one connection, read again only when the connection has changed rows since
// the last read. Functions ask for them on every row, so the check is a counter comparison:
// SQLite's total change count moves only when a statement that changed rows ends, never within a
// running query. Settings changed by a transaction that is later rolled back stay in force here
// until the next change on the connection.
class NlsCache {
  public:
    const NlsSettings& Get(sqlite3* db);

  private:
    bool filled_ = false;
    std::int64_t changesSeen_ = 0;
    NlsSettings settings_;
};

}  // namespace oracle
