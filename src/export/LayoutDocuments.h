// The three layout documentation reports of the layout documentation screen, read from their
// definitions beside the screen: the screen picks one and previews or prints it.
#pragma once

#include <string>

#include "export/query/BoxQueries.h"
#include "reports/engine/Report.h"

namespace db {
class Query;
}

namespace exporter {

// ppRelLayout: the ERP layout in three pages, driven by the one-row query q_layout (field
// CAMPO), which must outlive the report: its row prints page 1, the group it opens closes with
// page 2, the summary is page 3.
reports::Report ErpLayoutDocument(db::Query& q_layout);
// ppRelLayout203: the 203-position layout, one page without data.
reports::Report Layout203Document();
// ppRelLayout127: the 127-position layout, one page without data; its row "96 a 113" shows the
// receiving company's CNPJ that the 127-position query writes.
reports::Report Layout127Document(const std::string& receiverCnpj = ReceiverCnpj());

}  // namespace exporter
