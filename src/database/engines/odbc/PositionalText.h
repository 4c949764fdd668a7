// Statement texts as ODBC drivers take them: every bind variable a plain '?', bound in order of
// occurrence. `occurrences[k]` is the 1-based occurrence of the caller's text whose value goes to
// the k-th '?', so a name used twice is bound twice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db {

struct PositionalText {
    std::string text;
    std::vector<int> occurrences;
};

// An Oracle statement: its :NAME and :1 bind variables, as the dialect's tokenizer finds them
// (never inside literals, quoted names or comments), become '?'. The text goes as written.
PositionalText PositionalFromOracle(std::string_view sql);

// A SQLite statement of the dialect's translation, whose bind variables are ?N (N the occurrence
// in the Oracle text). Literals and quoted names are skipped.
PositionalText PositionalFromNumbered(std::string_view sql);

}  // namespace db
