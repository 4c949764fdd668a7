// The Oracle dialect on SQLite: turns one Oracle statement (query, DML, anonymous block of
// procedure calls and DML, SET ROLE) into the SQLite statements that do the same.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "oracle/base/ColumnTypes.h"

namespace oracle {

struct Translation {
    // SQLite statements to run in order. Bind variables are written as ?N, where N is the 1-based
    // position of that occurrence among the bind variables of the Oracle text (the order of
    // BindVariableOccurrences), so a caller binds occurrence N of the original text to ?N.
    std::vector<std::string> statements;
    // True when the last statement returns rows (a query).
    bool returnsRows = false;
    // Oracle type name ("DATE", "NUMBER", "VARCHAR2") of each result column of a query where the
    // translator knows it, else empty; SQLite's declared column type serves for the rest.
    std::vector<std::string> columnTypes;
};

// Translates Oracle text; throws DialectError for text it cannot read or a construct outside
// the supported subset, naming the construct and its line and column.
// With the schema's `columnTypes`, DATE columns turned into text follow the session's date
// format, and comparisons follow the types of the columns they compare.
Translation Translate(std::string_view oracleSql, const ColumnTypeLookup& columnTypes = {});

// Translate() with a cache by statement text; thread-safe.
class TranslationCache {
  public:
    explicit TranslationCache(ColumnTypeLookup columnTypes = {})
        : columnTypes_(std::move(columnTypes)) {}
    std::shared_ptr<const Translation> Get(std::string_view oracleSql);

  private:
    ColumnTypeLookup columnTypes_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const Translation>> cache_;
};

}  // namespace oracle
