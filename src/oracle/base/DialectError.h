// Errors of the Oracle dialect layer: a statement it cannot read or will not translate.
// Each carries the line and column (1-based) of the construct it names.
#pragma once

#include <stdexcept>
#include <string>

namespace oracle {

struct SourcePos {
    int line = 1;
    int column = 1;
};

class DialectError : public std::runtime_error {
  public:
    DialectError(const std::string& what, SourcePos pos);
    SourcePos pos() const { return pos_; }

  private:
    SourcePos pos_;
};

}  // namespace oracle
