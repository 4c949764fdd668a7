// Helpers of the dialect tests: white space folded so that expected SQL can be written on one
// line, and test data files read by path.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace oracle::testing {

inline std::string FoldSpace(const std::string& sql) {
    std::string out;
    bool blank = false;
    for (char c : sql) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += c;
    }
    return out;
}

inline std::string ReadTestFile(const std::string& relative) {
    std::ifstream in(std::string(VELQA_TEST_DATA_DIR) + "/" + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A box query of the export as the product keeps it ("MainTable" or "Q_127"), with a test
// CNPJ where the installation puts the receiving company's.
inline std::string ReadBoxQuery(const std::string& name) {
    std::ifstream in(std::string(VELQA_SOURCE_DIR) + "/src/export/sql/" + name + ".sql",
                     std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string sql = ss.str();
    const std::string placeholder = "{{CNPJ_DESTINATARIO}}";
    for (auto pos = sql.find(placeholder); pos != std::string::npos; pos = sql.find(placeholder)) {
        sql.replace(pos, placeholder.size(), "12.345.678/0001-95");
    }
    return sql;
}

}  // namespace oracle::testing
