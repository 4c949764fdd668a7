// The spreadsheet writer could not write a workbook: the library refused a cell, a sheet or the
// saving, or the rows do not fit a worksheet. The screens word it for the user.
#pragma once

#include <stdexcept>

namespace reports {

class SpreadsheetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace reports
