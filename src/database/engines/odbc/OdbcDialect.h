// A data source that does not run the module's Oracle statements as written, as a layer above
// knows it: how each statement is translated for it, how its values are stored, and what its
// driver's diagnostics mean. The engine takes one from its options for the sources it names and
// sends everything else to the server as written.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "database/core/DatabaseError.h"
#include "database/engines/odbc/TextCalls.h"
#include "oracle/Translator.h"

namespace db {

struct OdbcDialect {
    // The driver statements of one statement text, binds written as numbered marks (?N, the N-th
    // occurrence of the Oracle text); throws DatabaseError for a text it cannot translate.
    std::function<std::shared_ptr<const oracle::Translation>(const std::string&)> translate;
    // DATE columns hold day counts: they are read as numbers, and date-times bound as them.
    bool datesAsDayCounts = false;
    // The source types each value whatever its column's type (and keeps any text in any
    // column): numbers are read as their text, each value as the number or text it is.
    bool typesEachValue = false;
    // The error a diagnostic record stands for; without it, the record's own text and codes.
    std::function<DatabaseError(const OdbcRecord&)> error;
};

}  // namespace db
