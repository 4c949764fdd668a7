// The three export layouts: which query columns make a line, in which order, and the few
// fields the writer forms itself (the box number, the shortened fields of the 203 layout).
#pragma once

#include <string>
#include <vector>

namespace db {
class Query;
}

namespace exporter {

enum class Layout {
    Torvanel,  // the ERP's own layout: 376 characters, 447 with carcass traceability
    P203,      // 203-position layout: 202 characters as written
    P127,      // 127-position layout, from Q_127
};

// The query columns of the layouts, in the order they are written.
extern const char* const kCommonFields[29];       // fields 1-29 of the ERP and 203 layouts
extern const char* const kErpFields[10];          // fields 31-40 of the ERP layout
extern const char* const kTraceabilityFields[9];  // fields 41-49, for a box with a quarter
extern const char* const k127Fields[11];          // the 127-position layout

// Formats lines of one layout from a query's current row. Column positions are resolved once,
// by name without regard to case, when the formatter is made for an open query.
class LineFormatter {
  public:
    LineFormatter(Layout layout, db::Query& rows);
    // The current row's line, UTF-8, without line end.
    std::string Line() const;

  private:
    struct Part {
        int field;
        enum class Form { AsIs, BoxNumber, First6, First27 } form;
    };
    Layout layout_;
    db::Query& rows_;
    std::vector<Part> parts_;
    std::vector<Part> traceability_;
    int traceabilityFlag_ = -1;
};

// The box number of the ERP and 203 layouts: blanks and control characters trimmed from both
// ends, blanks added up to 25 characters; a longer number is written whole.
std::string BoxNumberField(const std::string& stored);
// The first `count` characters (not bytes) of UTF-8 text.
std::string FirstCharacters(const std::string& utf8, std::size_t count);

}  // namespace exporter
