// Errors that Oracle raises while a statement runs and that the translator places in its
// SQLite text: a scalar subquery that returns more than one row, a hierarchy that loops.
#include <array>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

void MoreThanOneRow(FunctionCall&) {
    throw OracleError("ORA-01427: single-row subquery returns more than one row");
}

void ConnectByLoop(FunctionCall&) {
    throw OracleError("ORA-01436: CONNECT BY loop in user data");
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_more_than_one_row", 0, 0, Invoke<MoreThanOneRow>},
    FunctionSpec{"ora_connect_by_loop", 0, 0, Invoke<ConnectByLoop>},
};

}  // namespace

std::span<const FunctionSpec> ErrorFunctions() {
    return kFunctions;
}

}  // namespace oracle
