// The two statements that select the shipped boxes of one manifest or invoice: MainTable (the
// grid and the ERP and 203 layouts) and Q_127 (the 127-position layout). Both are Oracle SQL,
// kept as .sql files beside this unit and compiled in.
#pragma once

#include <string>

namespace exporter {

std::string MainTableSql();
// Q_127 with the receiving company's CNPJ in its literal; throws std::invalid_argument unless
// the CNPJ has the form NN.NNN.NNN/NNNN-NN.
std::string Q127Sql(const std::string& receiverCnpj);
// The installation's receiving CNPJ (setting CNPJ_DESTINATARIO), or the documented default.
std::string ReceiverCnpj();
constexpr const char* kDefaultReceiverCnpj = "11.222.333/0001-81";

}  // namespace exporter
