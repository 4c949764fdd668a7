// SUM and AVG over exact decimals: the sum of 0.1 ten times is 1, as in Oracle, where adding
// doubles gives 0.9999999999999999. NULLs (and empty texts) are skipped; a group without values
// gives NULL. Both also run over analytic windows: SQLite asks for the running value as the
// window moves and takes leaving rows back out, which exact decimals do without drift.
#include <array>
#include <memory>

#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

struct Sum {
    ExactDecimal total;
    std::int64_t count = 0;
    bool real = false;  // a REAL was added: the result stays a REAL
};

template <int Direction>
void AddRow(FunctionCall& call) {
    if (call.IsNull(0)) {
        return;
    }
    ExactDecimal value = call.Exact(0);
    Sum& sum = *call.Aggregate<Sum>(true);
    sum.total = Direction > 0 ? sum.total + value : sum.total - value;
    sum.count += Direction;
    sum.real = sum.real || call.IsReal(0);
}

template <bool Average>
void ReturnSum(FunctionCall& call, const Sum* sum) {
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

template <bool Average>
void Finish(FunctionCall& call) {
    ReturnSum<Average>(call, call.TakeAggregate<Sum>().get());
}

template <bool Average>
void Current(FunctionCall& call) {
    ReturnSum<Average>(call, call.Aggregate<Sum>(false));
}

// RATIO_TO_REPORT(x) as x over the exact sum of its window: NULL where x is NULL, and where the
// sum is zero, which has no ratio.
void RatioToReport(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const ExactDecimal total = call.Exact(1);
    if (total.Sign() == 0) {
        call.ReturnNull();
        return;
    }
    call.ReturnExact(ExactDecimal::Quotient(call.Exact(0), total),
                     call.IsReal(0) || call.IsReal(1));
}

constexpr std::array kAggregates = {
    AggregateSpec{"ora_sum", 1, Invoke<AddRow<1>>, InvokeOnState<Finish<false>>,
                  InvokeOnState<Current<false>>, Invoke<AddRow<-1>>},
    AggregateSpec{"ora_avg", 1, Invoke<AddRow<1>>, InvokeOnState<Finish<true>>,
                  InvokeOnState<Current<true>>, Invoke<AddRow<-1>>},
};

constexpr std::array kScalars = {
    FunctionSpec{"ora_ratio_to_report", 2, 2, Invoke<RatioToReport>},
};

}  // namespace

std::span<const AggregateSpec> AggregateFunctions() {
    return kAggregates;
}

std::span<const FunctionSpec> AnalyticFunctions() {
    return kScalars;
}

}  // namespace oracle
