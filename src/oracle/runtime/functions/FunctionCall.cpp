// Argument conversions and results of FunctionCall.
#include "oracle/runtime/functions/FunctionCall.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/calendar/LocalClock.h"
#include "oracle/runtime/decimal/NumberText.h"

namespace oracle {
namespace {

// SQLite subtype that marks a REAL as a DATE while it passes from one function to the next.
constexpr unsigned int kDateSubtype = 'D';
// SQLite subtype that marks a TEXT as the digits of an exact NUMBER (ora_arith_exact).
constexpr unsigned int kExactNumberSubtype = 'N';

std::string Hex(const void* data, int size) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (int i = 0; i < size; ++i) {
        // The high half of the byte goes first, so 0x4F gives 4 and then 15, written as "4F".
        // Reading the bytes as unsigned keeps both indexes within 0 to 15.
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace

// Keeps one parsed format per connection and parses again only when the session's model text
// differs from the one last parsed. The returned reference points into the cache, so a later call
// that finds a changed model replaces what it refers to.
const DateFormat& ConnectionState::SessionDateFormat(sqlite3* db) {
    const std::string& model = Nls(db).dateFormat;
    if (!dateFormat_ || parsedDateFormat_ != model) {
        // The format is stored before its model text: if Parse throws, the two texts still differ
        // and the next call tries again.
        dateFormat_ = DateFormat::Parse(model);
        parsedDateFormat_ = model;
    }
    return *dateFormat_;
}

bool FunctionCall::IsNull(int i) const {
    switch (sqlite3_value_type(argv_[i])) {
        case SQLITE_NULL:
            return true;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            // A BLOB of zero bytes counts as NULL just like the empty text.
            return sqlite3_value_bytes(argv_[i]) == 0;
        default:
            return false;
    }
}

bool FunctionCall::AnyNull() const {
    for (int i = 0; i < argc_; ++i) {
        if (IsNull(i)) {
            return true;
        }
    }
    return false;
}

bool FunctionCall::IsDate(int i) const {
    // The mark counts only on a REAL; an INTEGER day count is never taken for a DATE.
    return sqlite3_value_type(argv_[i]) == SQLITE_FLOAT &&
           sqlite3_value_subtype(argv_[i]) == kDateSubtype;
}

bool FunctionCall::IsExactNumber(int i) const {
    return sqlite3_value_type(argv_[i]) == SQLITE_TEXT &&
           sqlite3_value_subtype(argv_[i]) == kExactNumberSubtype;
}

std::string_view FunctionCall::RawText(int i) const {
    // The text is fetched before its length because this call may convert the value, and the byte
    // count must be that of the converted text. The pointer is null for an SQL NULL, which becomes
    // an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv_[i]));
    if (text == nullptr) {
        return {};
    }
    return {text, static_cast<std::size_t>(sqlite3_value_bytes(argv_[i]))};
}

std::string FunctionCall::Text(int i) const {
    switch (sqlite3_value_type(argv_[i])) {
        case SQLITE_INTEGER: {  // no decimal character, so no session setting to read
            // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the
            // conversion cannot run out of room and its error code needs no test.
            char digits[24];
            const auto end =
                std::to_chars(digits, digits + sizeof digits, sqlite3_value_int64(argv_[i])).ptr;
            return std::string(digits, end);
        }
        case SQLITE_FLOAT:
            if (IsDate(i)) {
                return SessionDateFormat().Format(sqlite3_value_double(argv_[i]), Nls().dateLocale);
            }
            return NumberToText(Number(i), Nls().decimal);
        case SQLITE_BLOB:  // Oracle shows RAW data as hexadecimal text
            return Hex(sqlite3_value_blob(argv_[i]), sqlite3_value_bytes(argv_[i]));
        default:
            // Marked digits are stored with a point, so they are parsed and written again to show
            // the session's decimal character. A NULL falls through to RawText and gives an empty
            // string.
            if (IsExactNumber(i)) {
                return NumberToText(Number(i), Nls().decimal);
            }
            return std::string(RawText(i));
    }
}

std::string_view FunctionCall::TextView(int i, std::string& storage) const {
    // Only plain text can be viewed in place. In the other cases the view points into `storage`,
    // which the caller must keep alive and unchanged while using it.
    if (sqlite3_value_type(argv_[i]) == SQLITE_TEXT && !IsExactNumber(i)) {
        return RawText(i);
    }
    storage = Text(i);
    return storage;
}

Decimal FunctionCall::Number(int i) const {
    switch (sqlite3_value_type(argv_[i])) {
        case SQLITE_INTEGER:
            return Decimal::FromInteger(sqlite3_value_int64(argv_[i]));
        case SQLITE_FLOAT: {
            const double value = sqlite3_value_double(argv_[i]);
            // Infinity has no decimal digits to convert, so it is refused before FromDouble sees
            // it.
            if (!std::isfinite(value)) {
                throw OracleError(ora::kInvalidNumber);
            }
            return Decimal::FromDouble(value);
        }
        case SQLITE_TEXT:
            // Marked text is read with a point whatever the session says. With a decimal comma in
            // the session, plain "1,5" and marked "1.5" are both one and a half.
            return TextToNumber(RawText(i), IsExactNumber(i) ? '.' : Nls().decimal);
        // NULL and BLOB arguments end here, so a handler that accepts NULL has to test IsNull
        // before it asks for a number.
        default:
            throw OracleError(ora::kInvalidNumber);
    }
}

ExactDecimal FunctionCall::Exact(int i) const {
    switch (sqlite3_value_type(argv_[i])) {
        case SQLITE_INTEGER:
            return ExactDecimal::FromInteger(sqlite3_value_int64(argv_[i]));
        case SQLITE_FLOAT: {
            const double value = sqlite3_value_double(argv_[i]);
            if (!std::isfinite(value)) {
                throw OracleError(ora::kInvalidNumber);
            }
            return ExactDecimal::FromDouble(value);
        }
        default:
            // Text is parsed by Number, which also raises the error for NULL and BLOB.
            return ExactDecimal::FromDecimal(Number(i));
    }
}

double FunctionCall::Double(int i) const {
    const int type = sqlite3_value_type(argv_[i]);
    // An infinite REAL is returned as it is, where Number would throw; ReturnDouble stops it if it
    // reaches a result.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        return sqlite3_value_double(argv_[i]);
    }
    return Number(i).ToDouble();
}

long long FunctionCall::WholeNumber(int i) const {
    if (IsInteger(i)) {
        // Integers are clamped as integers, without passing through a double.
        return std::clamp<long long>(Integer(i), INT_MIN, INT_MAX);
    }
    const double value = std::trunc(Double(i));
    // The clamp comes before the cast because casting a double outside the range of long long is
    // undefined. So -2.7 gives -2 and 3e10 gives 2147483647.
    return static_cast<long long>(std::clamp(value, double{INT_MIN}, double{INT_MAX}));
}

double FunctionCall::DayCount(int i) const {
    if (sqlite3_value_type(argv_[i]) == SQLITE_TEXT) {
        return Number(i).ToDouble();
    }
    // SQLite reads a NULL as 0 here and raises no error, so NULL has to be handled before this
    // call.
    return sqlite3_value_double(argv_[i]);
}

double FunctionCall::Date(int i) const {
    if (sqlite3_value_type(argv_[i]) == SQLITE_TEXT) {
        return SessionDateFormat().Read(RawText(i), CurrentLocalTime(), Nls().dateLocale);
    }
    return DayCount(i);
}

const NlsSettings& FunctionCall::Nls() const {
    return State().Nls(Db());
}

const DateFormat& FunctionCall::SessionDateFormat() const {
    return State().SessionDateFormat(Db());
}

ConnectionState& FunctionCall::State() const {
    // The user data is the heap-allocated shared_ptr that Register attached to the function. The
    // first dereference reaches that pointer, the second the state, which the registration keeps
    // alive.
    return **static_cast<std::shared_ptr<ConnectionState>*>(sqlite3_user_data(context_));
}

void FunctionCall::ReturnText(std::string_view text) {
    if (text.empty()) {
        ReturnNull();
        return;
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; callers such as the LISTAGG final step
    // pass a local string that is gone when they return.
    sqlite3_result_text64(context_, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void FunctionCall::ReturnNumber(const Decimal& value) {
    // A whole value goes back as an INTEGER, so 3.0 becomes 3, while 2.5 stays a REAL.
    if (const auto whole = value.ToInteger()) {
        ReturnInteger(*whole);
        return;
    }
    ReturnDouble(value.ToDouble());
}

void FunctionCall::ReturnDouble(double value) {
    // SQLite would turn a NaN result into NULL without a word, so a value that is not finite
    // raises the overflow error instead.
    if (!std::isfinite(value)) {
        throw OracleError(ora::kNumericOverflow);
    }
    sqlite3_result_double(context_, value);
}

void FunctionCall::ReturnExact(const ExactDecimal& value, bool real) {
    // With `real` set, even a whole value stays a REAL; REMAINDER asks for this when either of its
    // arguments is one.
    if (!real) {
        if (const auto whole = value.ToInteger()) {
            ReturnInteger(*whole);
            return;
        }
    }
    ReturnDouble(value.ToDouble());
}

void FunctionCall::ReturnExactNumber(const ExactDecimal& value) {
    const std::string text = value.ToText();
    sqlite3_result_text64(context_, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    // The subtype is set after the text because setting a result value clears any subtype given
    // before.
    sqlite3_result_subtype(context_, kExactNumberSubtype);
}

void FunctionCall::ReturnDate(double dayCount) {
    sqlite3_result_double(context_, dayCount);
    // Together with the REAL above, this mark is what IsDate looks for, and it makes Text use the
    // session's date format in the next function. It has to follow the result, as in
    // ReturnExactNumber.
    sqlite3_result_subtype(context_, kDateSubtype);
}

}  // namespace oracle
