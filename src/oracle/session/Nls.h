// Per-connection NLS settings (decimal and group characters, date format). They live in a TEMP
// table of the connection, so that every party working on one connection sees the same session.
#pragma once

#include <string>

struct sqlite3;

namespace oracle {

struct NlsSettings {
    char decimal = '.';                  // Oracle's default NLS_NUMERIC_CHARACTERS '.,'
    char group = ',';
    std::string dateFormat = "DD-MON-RR";  // Oracle's default NLS_DATE_FORMAT
};

NlsSettings GetNls(sqlite3* db);
void SetNls(sqlite3* db, const NlsSettings& nls);

}  // namespace oracle
