// Errors that Oracle raises while a statement runs and that the translator places in its
// SQLite text: a scalar subquery that returns more than one row.
#include <array>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

void MoreThanOneRow(FunctionCall&) {
    throw OracleError("ORA-01427: single-row subquery returns more than one row");
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_more_than_one_row", 0, 0, Invoke<MoreThanOneRow>},
};

}  // namespace

std::span<const FunctionSpec> ErrorFunctions() {
    return kFunctions;
}

}  // namespace oracle
