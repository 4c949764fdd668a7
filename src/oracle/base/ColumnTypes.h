// What the translator may know of a database's schema: the declared type of each stored column,
// for what SQLite cannot tell from the values. A DATE is stored as a day count; two CHARs compare
// with blank padding; a NUMBER compared with a text reads the text as a number.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct sqlite3;

namespace oracle {

enum class ColumnType { Unknown, Number, Date, Char, Varchar2 };

// The declared type of `column` of the SQLite table `table` (SCHEMA__TABLE, upper case);
// Unknown for a column the schema does not declare.
using ColumnTypeLookup =
    std::function<ColumnType(const std::string& table, const std::string& column)>;

// The type a declaration names: "CHAR(1)" and "NCHAR(2)" are CHAR, "VARCHAR2(40)" VARCHAR2,
// "NUMBER(10,3)" and "INTEGER" NUMBER, "DATE" DATE; any other Unknown.
ColumnType ColumnTypeOfDeclaration(std::string_view declared);

// The declared types of the columns of every table of the database `db` has open, as a lookup
// that holds them (it no longer reads `db`).
ColumnTypeLookup ReadColumnTypes(sqlite3* db);

}  // namespace oracle
