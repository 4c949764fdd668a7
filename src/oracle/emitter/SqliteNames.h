// How Oracle names appear in SQLite text: identifiers quoted where SQLite needs it, schema
// tables folded into one name (VELQA_FIS.EMPRESA -> VELQA_FIS__EMPRESA).
#pragma once

#include <string>
#include <string_view>

namespace oracle::emitter {

// The identifier as SQLite reads it back unchanged: bare when plain and no SQLite keyword,
// else in double quotes.
std::string Identifier(std::string_view name);
// Always in double quotes: result column names must come back exactly as Oracle gives them.
std::string QuotedIdentifier(std::string_view name);
// The SQLite table that stands for SCHEMA.TABLE (or TABLE).
std::string TableName(std::string_view schema, std::string_view table);
std::string StringLiteral(std::string_view value);

}  // namespace oracle::emitter
