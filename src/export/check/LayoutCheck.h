// The layout check: reads the fields of the lines the writer is about to write and finds those
// that a receiving system would misread. It writes nothing and changes no byte of a file.
#pragma once

#include <string>
#include <vector>

#include "export/writer/Layouts.h"

namespace exporter {

struct LayoutFinding {
    enum class Kind {
        Width,     // the field's text is not its width: everything after it shifts
        Overflow,  // the field holds '#': a number too wide for its format
        Weight,    // the field's digits are not the weight the query gives: a value cut to fit
    };
    Kind kind;
    int line;           // the box's line in the file, from 1
    std::string label;  // the box's label number
    std::string field;  // the layout's column
    int start;          // the field's first position in the layout table
    int width;          // its width there
    std::string held;   // the field's text as the line holds it
    int shiftsAt = 0;   // Width: the first position of the line that no longer fits the layout
    std::string weightKg = {};  // Weight: the query's weight, kg with three decimals ("1250,500")
    std::string weightDigits = {};  // Weight: the digits the layout form would hold ("1250500")
};

// Checks the current row of an open query of one layout. The fields are those of the writer's
// own LineFormatter, so a check and the file it describes cannot disagree.
class LayoutCheck {
  public:
    LayoutCheck(Layout layout, db::Query& rows);
    // The findings of the current row, which is line `line` of the file.
    std::vector<LayoutFinding> CurrentRow(int line) const;

  private:
    struct WeightField {
        std::string field;
        int numericColumn;
    };
    LineFormatter formatter_;
    db::Query& rows_;
    bool labelZeroPadded_;
    int labelColumn_;
    std::vector<WeightField> weights_;
};

// Every row of the query in file order; the query's current row is the same afterwards, but
// for a forward-only query, which is left at its end.
std::vector<LayoutFinding> CheckRows(db::Query& rows, Layout layout);
// How many lines (boxes) have at least one finding.
int LinesWithFindings(const std::vector<LayoutFinding>& findings);

}  // namespace exporter
