// The written workbooks read back by independent clients: openpyxl (read_workbook.py) and
// LibreOffice headless, which converts the first sheet to CSV with its text cells quoted.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace spreadsheet_test {

struct OpenpyxlView {
    std::vector<std::string> sheets;
    std::vector<std::vector<std::string>> rows;  // cells as "type:value", "" when empty
    std::map<std::string, double> widths;        // by column letter, where set
    std::vector<int> filled;                     // cells with a value, per sheet
};

OpenpyxlView ReadWithOpenpyxl(const std::string& path);

// The first sheet's lines as LibreOffice shows the cells (dates in ISO form), text cells quoted.
std::vector<std::string> ReadWithLibreOffice(const std::string& path);

}  // namespace spreadsheet_test
