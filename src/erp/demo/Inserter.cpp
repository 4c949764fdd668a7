// Builds the INSERT text of a table and its column list.
#include "erp/demo/Inserter.h"

namespace erp::demo {
namespace {

std::string InsertText(std::string_view table, const std::vector<std::string_view>& columns) {
    std::string sql = "INSERT INTO " + std::string(table) + " (";
    std::string values;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        sql += (k ? ", " : "") + std::string(columns[k]);
        values += (k ? ", ?" : "?") + std::to_string(k + 1);
    }
    return sql + ") VALUES (" + values + ")";
}

}  // namespace

Inserter::Inserter(sqlite3* db, std::string_view table, std::vector<std::string_view> columns)
    : db_(db), statement_(Prepare(db, InsertText(table, columns))) {}

}  // namespace erp::demo
