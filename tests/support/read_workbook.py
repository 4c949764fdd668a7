# Reads an .xlsx with openpyxl and prints, as JSON, its sheet names and its first sheet's cells:
# each as "type:value" ("n:8.142", "s:texto", "d:2023-03-15T00:00:00|14" with the built-in
# number format's id) or "" when empty, the widths of the columns that have one, and how many
# cells each sheet fills.
import json
import sys

import openpyxl
from openpyxl.styles.numbers import BUILTIN_FORMATS_REVERSE


def cell_text(cell):
    if cell.value is None:
        return ""
    if cell.is_date:
        return "d:%s|%s" % (cell.value.isoformat(), BUILTIN_FORMATS_REVERSE.get(cell.number_format))
    if cell.data_type == "n":
        return "n:%r" % cell.value
    return "%s:%s" % (cell.data_type, cell.value)


# Opened as a stream: openpyxl judges a named file by its extension, and the product writes the
# format under whatever name the user typed.
with open(sys.argv[1], "rb") as stream:
    book = openpyxl.load_workbook(stream)
sheet = book.worksheets[0]
print(json.dumps({
    "sheets": book.sheetnames,
    "rows": [[cell_text(c) for c in row] for row in sheet.iter_rows()],
    "filled": [sum(c.value is not None for row in s.iter_rows() for c in row)
               for s in book.worksheets],
    "widths": {k: d.width for k, d in sheet.column_dimensions.items() if d.customWidth},
}, ensure_ascii=False))
