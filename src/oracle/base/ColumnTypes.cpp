// Declared column types read as Oracle's type families.
#include "oracle/base/ColumnTypes.h"

#include <sqlite3.h>

#include <cctype>
#include <map>
#include <memory>
#include <utility>

namespace oracle {

ColumnType ColumnTypeOfDeclaration(std::string_view declared) {
    std::string name;
    for (const char c : declared) {
        if (c == '(' || c == ' ') {
            break;
        }
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (name == "CHAR" || name == "NCHAR" || name == "CHARACTER") {
        return ColumnType::Char;
    }
    if (name == "VARCHAR2" || name == "VARCHAR" || name == "NVARCHAR2") {
        return ColumnType::Varchar2;
    }
    if (name == "NUMBER" || name == "INTEGER" || name == "INT" || name == "NUMERIC" ||
        name == "DECIMAL" || name == "SMALLINT" || name == "FLOAT") {
        return ColumnType::Number;
    }
    if (name == "DATE") {
        return ColumnType::Date;
    }
    return ColumnType::Unknown;
}

ColumnTypeLookup ReadColumnTypes(sqlite3* db) {
    using Key = std::pair<std::string, std::string>;
    auto types = std::make_shared<std::map<Key, ColumnType>>();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT m.name, p.name, p.type FROM sqlite_schema m, "
                       "pragma_table_info(m.name) p WHERE m.type = 'table'",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto text = [st](int i) {
            const auto* value = sqlite3_column_text(st, i);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
        };
        const ColumnType type = ColumnTypeOfDeclaration(text(2));
        if (type != ColumnType::Unknown) {
            types->emplace(Key(text(0), text(1)), type);
        }
    }
    sqlite3_finalize(st);
    return [types](const std::string& table, const std::string& column) {
        const auto found = types->find({table, column});
        return found == types->end() ? ColumnType::Unknown : found->second;
    };
}

}  // namespace oracle
