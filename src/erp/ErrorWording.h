// User-facing Portuguese wording of database error messages, from a table of patterns: the
// pattern whose fragment occurs first in the message words it (Oracle puts the outermost error
// first); a message no pattern knows comes back unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace erp {

struct WordingPattern {
    std::string fragment;  // searched without regard to letter case
    // The wording; {TEXTO} stands for the rest of the message's line after the fragment and
    // its "code: " prefix, which is how a raised application error brings its own text.
    std::string wording;
};

std::string WordErrorMessage(std::string_view message, const std::vector<WordingPattern>& patterns);

// The patterns of VELQA.ERRO_MENSAGEM, in ID order.
std::vector<WordingPattern> ReadWordingPatterns(sqlite3* db);
// Fills VELQA.ERRO_MENSAGEM with the standard patterns (Oracle's and SQLite's messages of the
// kinds users meet: duplicate, missing parent or dependent rows, missing values, lost connection,
// no privilege, raised application errors, invalid numbers and dates, locks, sizes).
void InsertStandardWordingPatterns(sqlite3* db);

}  // namespace erp
