// LISTAGG([DISTINCT] x, sep) WITHIN GROUP (ORDER BY ...), which the parser hands over as
// ora_listagg(x, sep, order, key1, key2, ...): the group's values as text, in the order of the
// keys, joined by the separator. NULL values are left out, and so is their separator; a group
// without values gives NULL. With DISTINCT (order starting with U) a value shows once, where it
// first comes in that order. Like every VARCHAR2, the result holds at most 4,000 bytes.
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

constexpr std::size_t kMaxBytes = 4000;
constexpr int kFirstKey = 3;

// One sort key as Oracle orders it: numbers (and dates, which are day counts) by value, text by
// its bytes (the binary sort), NULLs where the ORDER BY item places them.
struct Key {
    bool null = true;
    bool text = false;
    long double number = 0;
    std::string bytes;
};

struct Row {
    std::string value;
    std::vector<Key> keys;
};

struct Group {
    std::vector<Row> rows;
    std::string separator;
    std::string order;  // two letters per key: A or D, then F or L for NULLS FIRST or LAST
    bool distinct = false;
    std::size_t valueBytes = 0;
};

Key ReadKey(const FunctionCall& call, int i) {
    Key key;
    if (call.IsNull(i)) {
        return key;
    }
    key.null = false;
    if (call.IsInteger(i)) {
        key.number = static_cast<long double>(call.Integer(i));
    } else if (call.IsText(i)) {
        key.text = true;
        key.bytes = std::string(call.RawText(i));
    } else {
        key.number = call.Double(i);
    }
    return key;
}

// <0, 0 or >0 as `a` sorts before, with or after `b` ascending, NULLs aside.
int Compare(const Key& a, const Key& b) {
    if (a.text != b.text) {
        return a.text ? 1 : -1;  // numbers before texts, as SQLite orders them
    }
    if (a.text) {
        return a.bytes.compare(b.bytes);
    }
    return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
}

bool Before(const Row& a, const Row& b, const std::string& order) {
    for (std::size_t k = 0; k < a.keys.size(); ++k) {
        const Key& x = a.keys[k];
        const Key& y = b.keys[k];
        const bool descending = order[2 * k] == 'D';
        const bool nullsFirst = order[2 * k + 1] == 'F';
        if (x.null || y.null) {
            if (x.null != y.null) {
                return x.null == nullsFirst;
            }
            continue;
        }
        const int c = Compare(x, y);
        if (c != 0) {
            return descending ? c > 0 : c < 0;
        }
    }
    return false;
}

void AddRow(FunctionCall& call) {
    const int keyCount = call.ArgCount() - kFirstKey;
    std::string_view order = keyCount < 0 ? std::string_view() : call.RawText(2);
    const bool distinct = !order.empty() && order.front() == 'U';
    order.remove_prefix(distinct ? 1 : 0);
    if (keyCount < 0 || order.size() != 2 * static_cast<std::size_t>(keyCount)) {
        throw OracleError("ORA-00909: invalid number of arguments");
    }
    Group& group = *call.Aggregate<Group>(true);
    if (group.rows.empty()) {
        group.separator = call.IsNull(1) ? std::string() : call.Text(1);
        group.order = std::string(order);
        group.distinct = distinct;
    }
    if (call.IsNull(0)) {
        return;
    }
    Row row{call.Text(0), {}};
    group.valueBytes += row.value.size();
    // Duplicates leave a DISTINCT list when it is finished; until then only its own bound holds.
    if (group.valueBytes > kMaxBytes && !group.distinct) {
        throw OracleError(ora::kConcatenationTooLong);
    }
    for (int k = 0; k < keyCount; ++k) {
        row.keys.push_back(ReadKey(call, kFirstKey + k));
    }
    group.rows.push_back(std::move(row));
}

void Finish(FunctionCall& call) {
    const std::unique_ptr<Group> group = call.TakeAggregate<Group>();
    if (!group || group->rows.empty()) {
        call.ReturnNull();
        return;
    }
    std::stable_sort(group->rows.begin(), group->rows.end(),
                     [&](const Row& a, const Row& b) { return Before(a, b, group->order); });
    std::unordered_set<std::string_view> seen;
    std::string out;
    bool first = true;
    for (const Row& row : group->rows) {
        if (group->distinct && !seen.insert(row.value).second) {
            continue;
        }
        out += (first ? "" : group->separator) + row.value;
        first = false;
        if (out.size() > kMaxBytes) {
            throw OracleError(ora::kConcatenationTooLong);
        }
    }
    call.ReturnText(out);
}

constexpr std::array kListAgg = {
    AggregateSpec{"ora_listagg", -1, Invoke<AddRow>, InvokeOnState<Finish>},
};

}  // namespace

std::span<const AggregateSpec> ListAggFunctions() {
    return kListAgg;
}

}  // namespace oracle
