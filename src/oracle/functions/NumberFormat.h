// Oracle number format models for TO_CHAR(number, model) and TO_NUMBER(text, model). Elements
// implemented: 9 0 D G . , and the FM prefix. D and G are the session's decimal and group
// characters; a literal '.' or ',' is always a point or a comma. Other Oracle elements (S, MI,
// PR, $, L, B, V, EEEE, X, RN, TM...) are refused when the model is read, naming them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "oracle/functions/Decimal.h"
#include "oracle/session/Nls.h"

namespace oracle {

class NumberFormat {
  public:
    // Throws OracleError (ORA-01481) for a malformed model, UnsupportedError for an element this
    // layer does not implement.
    static NumberFormat Parse(std::string_view model);

    std::string Format(const Decimal& value, const NlsSettings& nls) const;
    // TO_NUMBER(text, model); throws OracleError (ORA-01722) for text the model does not fit.
    Decimal Read(std::string_view text, const NlsSettings& nls) const;

  private:
    // One character per element: '9', '0', 'D' (session decimal), '.', 'G' (session group), ','.
    std::vector<char> elements_;
    bool fillMode_ = false;
    int integerPositions_ = 0;
    int fractionPositions_ = 0;

    std::string Overflow() const;
};

}  // namespace oracle
