// SUM and AVG over exact decimals: the sum of 0.1 ten times is 1, as in Oracle, where adding
// doubles gives 0.9999999999999999. NULLs (and empty texts) are skipped; a group without values
// gives NULL.
#include <array>
#include <memory>

#include "oracle/functions/Registry.h"

namespace oracle {
namespace {

struct Sum {
    ExactDecimal total;
    std::int64_t count = 0;
    bool real = false;  // a REAL was added: the result stays a REAL
};

void AddRow(FunctionCall& call) {
    if (call.IsNull(0)) {
        return;
    }
    ExactDecimal value = call.Exact(0);
    Sum& sum = *call.Aggregate<Sum>(true);
    sum.total = sum.total + value;
    ++sum.count;
    sum.real = sum.real || call.IsReal(0);
}

template <bool Average>
void Finish(FunctionCall& call) {
    const std::unique_ptr<Sum> sum = call.TakeAggregate<Sum>();
    if (!sum || sum->count == 0) {
        call.ReturnNull();
        return;
    }
    if (Average) {
        call.ReturnExact(ExactDecimal::Quotient(sum->total, ExactDecimal::FromInteger(sum->count)),
                         sum->real);
    } else {
        call.ReturnExact(sum->total, sum->real);
    }
}

// SQLite's final step: no arguments, the group's state in the context.
template <bool Average>
void FinalEntry(sqlite3_context* context) {
    Invoke<Finish<Average>>(context, 0, nullptr);
}

constexpr std::array kAggregates = {
    AggregateSpec{"ora_sum", Invoke<AddRow>, FinalEntry<false>},
    AggregateSpec{"ora_avg", Invoke<AddRow>, FinalEntry<true>},
};

}  // namespace

std::span<const AggregateSpec> AggregateFunctions() {
    return kAggregates;
}

}  // namespace oracle
