// CAST(x AS type), which the parser turns into ora_cast(x, 'TYPE(...)'), for the types an ERP
// report casts to: CHAR(n) (blank-padded), VARCHAR2(n), NUMBER[(p[, s])] and its integer
// names, and DATE. Text too long for its type fails with ORA-25137, a number with more integer
// digits than p - s with ORA-01438; other types are refused by name.
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/functions/Registry.h"
#include "text/Utf8.h"

namespace oracle {
namespace {

// Reads the written type into a kind with its limits, then converts a value and holds it to those
// limits. Parse refuses bad type text and fills only the fields its kind uses; Cast relies on
// this, for instance when it reads the length of a character type without testing it. Cast gets
// the parsed type through the call's Compiled and switches on its kind, and the table at the end
// binds it to its SQL name.
struct CastType {
    enum class Kind { Char, Varchar, Number, Date } kind = Kind::Varchar;
    std::optional<long long> length;     // CHAR and VARCHAR2, in characters
    std::optional<long long> precision;  // NUMBER
    long long scale = 0;

    static CastType Parse(std::string_view written);
};

constexpr const char* kOutOfRange = "ORA-25137: Data value out of range";

[[noreturn]] void Unsupported(std::string_view written) {
    throw UnsupportedError("CAST to " + std::string(written) + " is not supported");
}

// Accepts digits only, so a sign or a blank is refused, as in the scale of 'NUMBER(10, 2)'. The
// limit of nine digits keeps std::stoll from overflowing; `written` serves only the error message.
long long WholeIn(std::string_view text, std::string_view written) {
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        Unsupported(written);
    }
    return std::stoll(std::string(text));
}

CastType CastType::Parse(std::string_view written) {
    const std::size_t open = written.find('(');
    const std::string_view name = written.substr(0, open);
    std::string_view inside;
    if (open != std::string_view::npos) {
        // Counts on the text ending in its closing parenthesis: for 'NUMBER(10,2)' open is 6 and
        // the size 12, which leaves the 4 characters '10,2'.
        inside = written.substr(open + 1, written.size() - open - 2);
    }
    CastType type;
    if (name == "CHAR" || name == "CHARACTER" || name == "NCHAR") {
        type.kind = Kind::Char;
    } else if (name == "VARCHAR2" || name == "VARCHAR" || name == "NVARCHAR2") {
        type.kind = Kind::Varchar;
    } else if (name == "NUMBER" || name == "NUMERIC" || name == "DECIMAL" || name == "DEC") {
        type.kind = Kind::Number;
    } else if (name == "INTEGER" || name == "INT" || name == "SMALLINT") {
        type.kind = Kind::Number;
        // With the scale left at 0, Cast rounds the value to a whole number and allows it 38
        // digits.
        type.precision = 38;
        if (open != std::string_view::npos) {
            Unsupported(written);
        }
        return type;
    } else if (name == "DATE" && open == std::string_view::npos) {
        type.kind = Kind::Date;
        return type;
    } else {
        Unsupported(written);
    }
    if (type.kind == Kind::Number) {
        // Precision stays empty and scale 0, which Cast takes as no rounding and no digit limit.
        if (open == std::string_view::npos) {
            return type;
        }
        const std::size_t comma = inside.find(',');
        const std::string_view p = inside.substr(0, comma);
        // A star leaves the precision empty, so NUMBER(*,2) rounds to two decimals but sets no
        // limit on the integer digits.
        if (p != "*") {
            type.precision = WholeIn(p, written);
            if (*type.precision < 1 || *type.precision > 38) {
                throw OracleError(
                    "ORA-01727: numeric precision specifier is out of range (1 to 38)");
            }
        }
        if (comma != std::string_view::npos) {
            std::string_view s = inside.substr(comma + 1);
            // The minus is taken off first because WholeIn accepts only digits; '-2' is read as 2
            // and then multiplied by -1.
            const bool negative = !s.empty() && s[0] == '-';
            type.scale = WholeIn(s.substr(negative ? 1 : 0), written) * (negative ? -1 : 1);
            if (type.scale < -84 || type.scale > 127) {
                throw OracleError(
                    "ORA-01728: numeric scale specifier is out of range (-84 to 127)");
            }
        }
        return type;
    }
    // CHAR(n [CHAR | BYTE]), VARCHAR2(n [CHAR | BYTE]); lengths count characters here.
    if (open == std::string_view::npos) {
        // VARCHAR2 must state a length, while a bare CHAR means one character.
        if (type.kind == Kind::Varchar) {
            throw OracleError("ORA-00906: missing left parenthesis");
        }
        type.length = 1;
        return type;
    }
    const std::size_t blank = inside.find(' ');
    if (blank != std::string_view::npos && inside.substr(blank + 1) != "CHAR" &&
        inside.substr(blank + 1) != "BYTE") {
        Unsupported(written);
    }
    type.length = WholeIn(inside.substr(0, blank), written);
    // Only zero can get this far, since WholeIn has already refused a negative length.
    if (*type.length < 1) {
        throw OracleError("ORA-01723: zero-length columns are not allowed");
    }
    return type;
}

void Cast(FunctionCall& call) {
    // The type is parsed before the NULL test, so an invalid type fails even when the value is
    // NULL.
    const auto type = call.Compiled(1, CastType::Parse);
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    switch (type->kind) {
        case CastType::Kind::Char:
        case CastType::Kind::Varchar: {
            std::string text = call.Text(0);
            const auto length = static_cast<long long>(text::CharacterCount(text));
            if (length > *type->length) {
                throw OracleError(kOutOfRange);
            }
            if (type->kind == CastType::Kind::Char) {
                // The missing length is counted in characters, and a blank is a single byte, so
                // that many blanks fill it exactly: 'ab' cast to CHAR(5) gains three.
                text.append(static_cast<std::size_t>(*type->length - length), ' ');
            }
            call.ReturnText(text);
            return;
        }
        case CastType::Kind::Number: {
            if (call.IsDate(0)) {
                throw OracleError("ORA-00932: inconsistent datatypes: expected NUMBER got DATE");
            }
            Decimal value = call.Number(0);
            // Rounding must come before the digit check because it can add a digit: for
            // NUMBER(3,1), 99.96 becomes 100.0, whose three integer digits exceed the two allowed.
            if (type->precision || type->scale != 0) {
                value = value.Rounded(static_cast<int>(type->scale));
            }
            if (type->precision && static_cast<long long>(value.IntegerDigits().size()) >
                                       *type->precision - type->scale) {
                throw OracleError(
                    "ORA-01438: value larger than specified precision allowed for this column");
            }
            call.ReturnNumber(value);
            return;
        }
        case CastType::Kind::Date:
            // Numbers are refused; only text and values marked as DATE go on to be read as a date.
            if (!call.IsText(0) && !call.IsDate(0)) {
                throw OracleError("ORA-00932: inconsistent datatypes: expected DATE got NUMBER");
            }
            call.ReturnDate(RoundToSecond(call.Date(0)));
            return;
    }
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_cast", 2, 2, Invoke<Cast>},
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid after the return.
std::span<const FunctionSpec> CastFunctions() {
    return kFunctions;
}

}  // namespace oracle
