// Identifiers with check digits as Brazilian documents and retail bar codes carry them.
#pragma once

#include <cstdint>
#include <string>

namespace erp::demo {

// A CNPJ punctuated as NN.NNN.NNN/NNNN-NN from its eight-digit root and four-digit branch, with
// both check digits computed.
std::string Cnpj(std::int64_t root, int branch);

// An EAN-13 of the twelve digits given (leading zeros kept) and its check digit.
std::string Ean13(std::int64_t twelveDigits);

}  // namespace erp::demo
