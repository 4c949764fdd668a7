#include "export/job/ProposedFileName.h"

#include "database/core/Query.h"

namespace exporter {

std::string ProposedFileName(db::Query& mainTable, bool spreadsheet) {
    return mainTable.FieldByName("NOME_ARQUIVO").AsString() + (spreadsheet ? ".xlsx" : ".TXT");
}

}  // namespace exporter
