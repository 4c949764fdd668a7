// Formats dialect errors as "<message> at line L, column C".
#include "oracle/base/DialectError.h"

namespace oracle {

DialectError::DialectError(const std::string& what, SourcePos pos)
    : std::runtime_error(what + " at line " + std::to_string(pos.line) + ", column " +
                         std::to_string(pos.column)),
      pos_(pos) {}

}  // namespace oracle
