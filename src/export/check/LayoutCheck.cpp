// Field by field over a line: width first (where the line starts to shift), then the overflow
// mark, then the weights against the query's numeric columns.
#include "export/check/LayoutCheck.h"

#include <set>

#include "database/core/Query.h"
#include "oracle/runtime/decimal/Decimal.h"
#include "text/Utf8.h"

namespace exporter {
namespace {

// The six-digit gram fields of the ERP and 203 layouts and the numbers they are made from. The
// tares have no numeric column in the box query, and the 127 layout's weights none in Q_127:
// those fields are checked for width and overflow only.
struct WeightSource {
    const char* field;
    const char* numericColumn;
};
constexpr WeightSource kGramFields[] = {
    {"PES_LIQUIDO", "PESO_LIQUIDO"},
    {"PES_BRUTO", "PESO_BRUTO"},
};

std::string Trimmed(const std::string& text) {
    const auto b = text.find_first_not_of(' ');
    if (b == std::string::npos) {
        return "";
    }
    return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

// The weight as the layout's form holds it: kg rounded to grams (half away from zero, on the
// exact decimal value), written as whole grams.
void DescribeWeight(double kg, LayoutFinding& finding) {
    const oracle::Decimal grams = oracle::Decimal::FromDouble(kg).Rounded(3);
    const std::string integer = grams.IntegerDigits();
    const std::string fraction = grams.FractionDigits(3);
    const std::string sign = grams.negative ? "-" : "";
    finding.weightKg = sign + (integer.empty() ? "0" : integer) + "," + fraction;
    const std::string digits = integer + fraction;
    const auto first = digits.find_first_not_of('0');
    finding.weightDigits = sign + (first == std::string::npos ? "0" : digits.substr(first));
}

// The gram digits padded with zeros to the field's width, as the query's LPAD would.
std::string FittedDigits(const std::string& digits, int width) {
    const int size = static_cast<int>(digits.size());
    return size >= width ? digits : std::string(width - size, '0') + digits;
}

}  // namespace

LayoutCheck::LayoutCheck(Layout layout, db::Query& rows)
    : formatter_(layout, rows),
      rows_(rows),
      labelZeroPadded_(layout == Layout::P127),
      labelColumn_(rows.FieldByName("NUMERO_ETIQUETA").Index()) {
    if (layout == Layout::P127) {
        return;
    }
    for (const auto& source : kGramFields) {
        weights_.push_back({source.field, rows.FieldByName(source.numericColumn).Index()});
    }
}

std::vector<LayoutFinding> LayoutCheck::CurrentRow(int line) const {
    std::vector<LayoutFinding> findings;
    std::string label = Trimmed(rows_.Fields(labelColumn_).AsString());
    if (labelZeroPadded_ && label.find_first_not_of('0') != std::string::npos) {
        label.erase(0, label.find_first_not_of('0'));
    }
    int nominal = 1;  // where the field starts in the layout table
    int written = 1;  // where it starts in the line as written
    for (const auto& field : formatter_.Fields()) {
        const int length = static_cast<int>(text::CharacterCount(field.text));
        const LayoutFinding base{
            LayoutFinding::Kind::Width, line, label, field.name, nominal, field.width, field.text};
        if (length != field.width) {
            LayoutFinding f = base;
            f.shiftsAt = written + std::min(length, field.width);
            findings.push_back(f);
        }
        if (field.text.find('#') != std::string::npos) {
            LayoutFinding f = base;
            f.kind = LayoutFinding::Kind::Overflow;
            findings.push_back(f);
        } else {
            for (const auto& weight : weights_) {
                if (weight.field != field.name) {
                    continue;
                }
                LayoutFinding f = base;
                f.kind = LayoutFinding::Kind::Weight;
                DescribeWeight(rows_.Fields(weight.numericColumn).AsFloat(), f);
                if (field.text != FittedDigits(f.weightDigits, field.width)) {
                    findings.push_back(f);
                }
            }
        }
        nominal += field.width;
        written += length;
    }
    return findings;
}

std::vector<LayoutFinding> CheckRows(db::Query& rows, Layout layout) {
    const int current = rows.RecNo();
    const LayoutCheck check(layout, rows);
    std::vector<LayoutFinding> findings;
    int line = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto row = check.CurrentRow(++line);
        findings.insert(findings.end(), row.begin(), row.end());
    }
    // A forward-only query stays at its end: there is no going back to where it was.
    if (current > 0 && !rows.UniDirectional) {
        rows.SetRecNo(current);
    }
    return findings;
}

int LinesWithFindings(const std::vector<LayoutFinding>& findings) {
    std::set<int> lines;
    for (const auto& f : findings) {
        lines.insert(f.line);
    }
    return static_cast<int>(lines.size());
}

}  // namespace exporter
