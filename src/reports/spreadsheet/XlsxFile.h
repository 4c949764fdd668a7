// A new .xlsx workbook written by libxlsxwriter into an all-or-nothing file: rows stream to the
// library's temporary files as they are written (constant-memory mode), and the workbook takes
// its name only when saved whole. Every refusal of the library becomes a SpreadsheetError.
#pragma once

#include <string>
#include <vector>

#include "files/AtomicFile.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace reports {

class XlsxFile {
  public:
    // Throws files::FileError when the target cannot be created or (Existing::Refuse) is there.
    XlsxFile(const std::string& path, files::Existing existing);
    // Without Save, nothing is left behind.
    ~XlsxFile();
    XlsxFile(const XlsxFile&) = delete;
    XlsxFile& operator=(const XlsxFile&) = delete;

    // A worksheet after the others; an empty name takes the library's default ("Sheet2", ...).
    lxw_worksheet* AddSheet(const std::string& name = "");

    // Rows and columns count from 0. In constant-memory mode a sheet's rows are written in
    // order: a row, once left, is final.
    void WriteNumber(lxw_worksheet* sheet, int row, int column, double value);
    // An empty text leaves the cell empty.
    void WriteText(lxw_worksheet* sheet, int row, int column, const std::string& text);
    // A date-time as the serial number it already is (days since 1899-12-30, the time as the
    // fraction), with the built-in format 14 (date), 20 (time) or 22 (date and time) by the
    // parts the value has; a value with neither part is a date.
    void WriteDateTime(lxw_worksheet* sheet, int row, int column, double dateTime);
    void SetColumnWidth(lxw_worksheet* sheet, int column, double characters);

    // Writes the workbook out and gives it its name.
    void Save();

  private:
    void Check(int error, const std::string& what) const;
    void CheckCell(int row, int column) const;

    void FlushRows() const;
    void CloseRowFiles();

    files::AtomicFile file_;
    lxw_workbook* workbook_;
    std::vector<lxw_worksheet*> sheets_;
    lxw_format* date_ = nullptr;
    lxw_format* time_ = nullptr;
    lxw_format* dateAndTime_ = nullptr;
};

// Which parts a date-time has, at the millisecond: 14 without a time part, 20 with a time part
// only, 22 with both.
int BuiltInDateTimeFormat(double dateTime);

}  // namespace reports
