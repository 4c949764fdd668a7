// The name an export's file is proposed under: the export screen offers it in its save dialog,
// and velqa-export gives it to each file it writes into a folder.
#pragma once

#include <string>

namespace db {
class Query;
}

namespace exporter {

// NOME_ARQUIVO of the box query's current row (MainTable's), followed by ".TXT" for the text
// layouts or ".xlsx" for a workbook: ROS-1-000003.TXT.
std::string ProposedFileName(db::Query& mainTable, bool spreadsheet);

}  // namespace exporter
