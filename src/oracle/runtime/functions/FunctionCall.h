// What every ora_* function works with: its arguments read with Oracle's implicit conversions
// under the connection's session, results written with Oracle's rules (an empty text is NULL),
// and Oracle's errors raised as C++ exceptions that Invoke turns into SQLite errors.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "oracle/runtime/decimal/Decimal.h"
#include "oracle/runtime/decimal/ExactDecimal.h"
#include "oracle/runtime/formats/DateFormat.h"
#include "oracle/runtime/session/Nls.h"

namespace oracle {

// State the functions of one connection share: the cached session settings.
class ConnectionState {
  public:
    const NlsSettings& Nls(sqlite3* db) { return nls_.Get(db); }
    const DateFormat& SessionDateFormat(sqlite3* db);

  private:
    NlsCache nls_;
    std::string parsedDateFormat_;
    std::optional<DateFormat> dateFormat_;
};

class FunctionCall {
  public:
    FunctionCall(sqlite3_context* context, int argc, sqlite3_value** argv)
        : context_(context), argc_(argc), argv_(argv) {}

    int ArgCount() const { return argc_; }
    // NULL, or the empty text, which Oracle cannot tell from NULL.
    bool IsNull(int i) const;
    bool AnyNull() const;
    // Text, but not a number that ora_arith_exact passes on as text.
    bool IsText(int i) const {
        return sqlite3_value_type(argv_[i]) == SQLITE_TEXT && !IsExactNumber(i);
    }
    bool IsInteger(int i) const { return sqlite3_value_type(argv_[i]) == SQLITE_INTEGER; }
    bool IsReal(int i) const { return sqlite3_value_type(argv_[i]) == SQLITE_FLOAT; }
    std::int64_t Integer(int i) const { return sqlite3_value_int64(argv_[i]); }
    // A value that the function producing it marked as a DATE (SYSDATE, TO_DATE, ora_date,
    // TRUNC of a date...). Unmarked numbers are numbers: a column read from a table carries no
    // mark, so only a format model tells that it holds a date.
    bool IsDate(int i) const;
    std::string_view RawText(int i) const;
    // A NUMBER with more digits than a double holds, passed as its text (ExactDecimal::ToText)
    // from ora_arith_exact to the function that formats it.
    bool IsExactNumber(int i) const;

    // Implicit TO_CHAR: numbers with the session's decimal character, marked dates through the
    // session's date format, text as it is.
    std::string Text(int i) const;
    // The same text without a copy when the argument is one: a view of SQLite's own bytes, valid
    // during the call; any other value is converted into `storage`.
    std::string_view TextView(int i, std::string& storage) const;
    // Implicit TO_NUMBER (ORA-01722 for text that is no number).
    Decimal Number(int i) const;
    // Implicit TO_NUMBER for arithmetic: a REAL by its shortest decimal text.
    ExactDecimal Exact(int i) const;
    // Implicit TO_NUMBER as a double, without the exact decimal detour for numbers.
    double Double(int i) const;
    // A numeric argument truncated toward zero, for positions, lengths and counts; clamped to
    // the int range so that no input can overflow the arithmetic of the callers.
    long long WholeNumber(int i) const;
    // A numeric argument as a day count.
    double DayCount(int i) const;
    // A DATE argument: text is read with the session's date format (Oracle's implicit TO_DATE),
    // a number is a day count.
    double Date(int i) const;

    const NlsSettings& Nls() const;
    const DateFormat& SessionDateFormat() const;

    // A value built once per statement from a constant argument (a format model), kept by
    // SQLite with the prepared statement.
    template <class T>
    std::shared_ptr<const T> Compiled(int i, T (*build)(std::string_view)) const;

    void ReturnNull() { sqlite3_result_null(context_); }
    void ReturnText(std::string_view text);
    void ReturnNumber(const Decimal& value);
    void ReturnDouble(double value);
    // An INTEGER when the value is whole, fits 64 bits and `real` is false; else a REAL.
    void ReturnExact(const ExactDecimal& value, bool real);
    // Every digit of `value`, for a function that takes IsExactNumber arguments.
    void ReturnExactNumber(const ExactDecimal& value);
    void ReturnInteger(std::int64_t value) { sqlite3_result_int64(context_, value); }
    void ReturnDate(double dayCount);
    void ReturnArg(int i) { sqlite3_result_value(context_, argv_[i]); }

    // The state of an aggregate for the current group, created on first use when `create`;
    // null when none was created. The final step takes it back (TakeAggregate).
    template <class T>
    T* Aggregate(bool create);
    template <class T>
    std::unique_ptr<T> TakeAggregate();

  private:
    ConnectionState& State() const;
    sqlite3* Db() const { return sqlite3_context_db_handle(context_); }

    sqlite3_context* context_;
    int argc_;
    sqlite3_value** argv_;
};

template <class T>
std::shared_ptr<const T> FunctionCall::Compiled(int i, T (*build)(std::string_view)) const {
    using Holder = std::shared_ptr<const T>;
    if (const auto* cached = static_cast<Holder*>(sqlite3_get_auxdata(context_, i))) {
        return *cached;
    }
    auto built = std::make_shared<const T>(build(RawText(i)));
    // SQLite may drop the copy at once (an argument that is no constant); ours stays valid.
    sqlite3_set_auxdata(context_, i, new Holder(built),
                        [](void* holder) { delete static_cast<Holder*>(holder); });
    return built;
}

template <class T>
T* FunctionCall::Aggregate(bool create) {
    auto** slot = static_cast<T**>(sqlite3_aggregate_context(context_, create ? sizeof(T*) : 0));
    if (slot == nullptr) {
        if (create) {
            throw std::bad_alloc();
        }
        return nullptr;
    }
    if (*slot == nullptr && create) {
        *slot = new T();
    }
    return *slot;
}

template <class T>
std::unique_ptr<T> FunctionCall::TakeAggregate() {
    auto** slot = static_cast<T**>(sqlite3_aggregate_context(context_, 0));
    if (slot == nullptr) {
        return nullptr;
    }
    std::unique_ptr<T> state(*slot);
    *slot = nullptr;
    return state;
}

using SqliteFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

// The SQLite entry point of a handler: Oracle errors become the statement's error message.
template <void (*Handler)(FunctionCall&)>
void Invoke(sqlite3_context* context, int argc, sqlite3_value** argv) noexcept {
    try {
        FunctionCall call(context, argc, argv);
        Handler(call);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

// The entry point of an aggregate's final and value steps: no arguments, the group's state in
// the context.
template <void (*Handler)(FunctionCall&)>
void InvokeOnState(sqlite3_context* context) noexcept {
    Invoke<Handler>(context, 0, nullptr);
}

struct FunctionSpec {
    const char* name;
    int minArgs;
    int maxArgs;  // -1: any number, checked by the handler
    SqliteFunction entry;
    // The result depends on the arguments alone, for every type of argument: no session setting
    // (NLS conversions of numbers and dates), no clock, no state. SQLite may then compute a call
    // on constants once per run of a statement and allows it in indexes on expressions.
    bool deterministic = false;
};

}  // namespace oracle
