// GREATEST and LEAST. The first argument rules: when it is a number every argument is read as a
// number (ORA-01722 for text that is none) and compared exactly; when it is a DATE every one is
// read as a date; otherwise every one is compared as text, byte by byte without blank padding,
// as Oracle's binary comparison of VARCHAR2 values. A NULL argument makes the result NULL.
#include <array>
#include <functional>

#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

template <class Value, class Better>
int BestIndex(const std::vector<Value>& values, Better better) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(values.size()); ++i) {
        if (better(values[i], values[best])) {
            best = i;
        }
    }
    return best;
}

// Greatest when Sign is 1, least when -1.
template <int Sign>
void Extreme(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const int n = call.ArgCount();
    if (call.IsDate(0)) {
        std::vector<double> dates;
        for (int i = 0; i < n; ++i) {
            dates.push_back(RoundToSecond(call.Date(i)));
        }
        call.ReturnDate(
            dates[BestIndex(dates, [](double a, double b) { return (a - b) * Sign > 0; })]);
    } else if (call.IsInteger(0) || call.IsReal(0)) {
        std::vector<ExactDecimal> numbers;
        bool real = false;
        for (int i = 0; i < n; ++i) {
            numbers.push_back(call.Exact(i));
            real = real || call.IsReal(i);
        }
        const int best = BestIndex(numbers, [](const ExactDecimal& a, const ExactDecimal& b) {
            return (a - b).Sign() * Sign > 0;
        });
        call.ReturnExact(numbers[best], real && !numbers[best].ToInteger());
    } else {
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i) {
            texts.push_back(call.Text(i));
        }
        call.ReturnText(texts[BestIndex(texts, [](const std::string& a, const std::string& b) {
            return a.compare(b) * Sign > 0;
        })]);
    }
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_greatest", 1, -1, Invoke<Extreme<1>>},
    FunctionSpec{"ora_least", 1, -1, Invoke<Extreme<-1>>},
};

}  // namespace

std::span<const FunctionSpec> ComparisonFunctions() {
    return kFunctions;
}

}  // namespace oracle
