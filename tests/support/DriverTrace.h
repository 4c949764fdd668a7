// The statements Debian's SQLite ODBC driver wrote into its trace file (connection option
// TraceFile=): each statement's SQLite text on a line of its own, as it ran, without the
// driver's comment lines and its own PRAGMAs.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> DriverTraceStatements(const std::string& traceFile) {
    std::vector<std::string> statements;
    std::ifstream trace(traceFile);
    std::string line;
    while (std::getline(trace, line)) {
        if (!line.empty() && line.rfind("-- ", 0) != 0 && line.rfind("PRAGMA ", 0) != 0) {
            statements.push_back(line);
        }
    }
    return statements;
}

}  // namespace testing_support
