// The benchmarks' wide query: a 100,000-row, 57-column table shaped like the box query's result
// (fixed-width texts, every fifth column a number).
#pragma once

#include <sqlite3.h>

#include <string>

namespace bench {

constexpr int kRows = 100000;
constexpr int kColumns = 57;
constexpr const char* kWideSql = "SELECT * FROM caixa";

inline void CreateWideTable(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string create = "CREATE TABLE caixa (";
    std::string select = "SELECT ";
    for (int c = 0; c < kColumns; ++c) {
        const std::string name = "C" + std::to_string(c);
        create += (c ? ", " : "") + name;
        select += c ? ", " : "";
        select += c % 5 == 0 ? "i * 1.5 + " + std::to_string(c)
                             : "printf('%0" + std::to_string(6 + c % 30) + "d', i + " +
                                   std::to_string(c) + ")";
    }
    create += ");";
    const std::string fill =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < " +
        std::to_string(kRows) + ") INSERT INTO caixa " + select + " FROM n;";
    sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace bench
