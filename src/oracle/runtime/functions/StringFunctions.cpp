// Oracle's string functions that count in characters: || and CONCAT, SUBSTR, INSTR, LENGTH,
// UPPER, LOWER, INITCAP, NLS_UPPER, NLS_LOWER, REPLACE, TRANSLATE, CHR, ASCII. A NULL argument
// gives NULL (except for ||), and so does an empty result.
#include <array>
#include <optional>

#include "oracle/runtime/CaseMapping.h"
#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/functions/NlsParameters.h"
#include "oracle/runtime/functions/Registry.h"
#include "text/Utf8.h"

namespace oracle {
namespace {

// a || b || ...: NULL operands count as empty text.
void Concat(FunctionCall& call) {
    std::string text;
    std::string converted;
    for (int i = 0; i < call.ArgCount(); ++i) {
        if (!call.IsNull(i)) {
            text += call.TextView(i, converted);
        }
    }
    call.ReturnText(text);
}

// SUBSTR(s, position [, length]): position 1-based, 0 counts as 1, negative counts from the end.
void Substr(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    std::string converted;
    const std::string_view text = call.TextView(0, converted);
    const auto length = static_cast<long long>(text::CharacterCount(text));
    long long position = call.WholeNumber(1);
    if (position == 0) {
        position = 1;
    } else if (position < 0) {
        position += length + 1;
    }
    const long long count = call.ArgCount() == 3 ? call.WholeNumber(2) : length;
    if (position < 1 || position > length || count < 1) {
        call.ReturnNull();
        return;
    }
    const std::size_t begin = text::CharacterOffset(text, static_cast<std::size_t>(position - 1));
    const std::size_t end =
        begin + text::CharacterOffset(text.substr(begin), static_cast<std::size_t>(count));
    call.ReturnText(text.substr(begin, end - begin));
}

// Byte offset of the `occurrence`-th match of `sought` from byte `from`, forward or backward.
// Matches may overlap. Valid UTF-8 never matches inside a character.
std::optional<std::size_t> FindOccurrence(std::string_view text, std::string_view sought,
                                          std::size_t from, bool backward, long long occurrence) {
    for (;;) {
        const std::size_t at = backward ? text.rfind(sought, from) : text.find(sought, from);
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        if (--occurrence == 0) {
            return at;
        }
        if (backward && at == 0) {
            return std::nullopt;
        }
        from = backward ? at - 1 : at + text::Utf8CharSize(text, at);
    }
}

// INSTR(s, sub [, position [, occurrence]]): character position of the occurrence, 0 if none.
// A negative position searches backward, starting that many characters from the end.
void Instr(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const std::string text = call.Text(0);
    const std::string sought = call.Text(1);
    const long long position = call.ArgCount() >= 3 ? call.WholeNumber(2) : 1;
    const long long occurrence = call.ArgCount() == 4 ? call.WholeNumber(3) : 1;
    if (occurrence < 1) {
        throw OracleError("ORA-01428: argument '" + std::to_string(occurrence) +
                          "' is out of range");
    }
    const auto length = static_cast<long long>(text::CharacterCount(text));
    if (position == 0 || position > length || -position > length) {
        call.ReturnInteger(0);
        return;
    }
    const bool backward = position < 0;
    const auto startChar = static_cast<std::size_t>(backward ? length + position : position - 1);
    const auto found =
        FindOccurrence(text, sought, text::CharacterOffset(text, startChar), backward, occurrence);
    const auto charsBefore =
        found ? text::CharacterCount(std::string_view(text).substr(0, *found)) : 0;
    call.ReturnInteger(found ? static_cast<std::int64_t>(charsBefore) + 1 : 0);
}

void Length(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    call.ReturnInteger(static_cast<std::int64_t>(text::CharacterCount(call.Text(0))));
}

// UPPER(s), LOWER(s), and NLS_UPPER/NLS_LOWER(s [, 'NLS_SORT = name']).
template <std::string (*Map)(std::string_view)>
void MapCase(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    if (call.ArgCount() == 2) {
        CheckCaseSort(call.RawText(1));
    }
    call.ReturnText(Map(call.Text(0)));
}

// ASCII(s): the code of the first character in the database character set (UTF-8), its bytes
// read as one number, the reverse of CHR: ASCII('é') is 50089 (0xC3A9).
void Ascii(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    const std::string text = call.Text(0);
    std::int64_t code = 0;
    for (std::size_t i = 0; i < text::Utf8CharSize(text, 0); ++i) {
        code = code * 256 + static_cast<unsigned char>(text[i]);
    }
    call.ReturnInteger(code);
}

// True for the bytes of exactly one well-formed UTF-8 character.
bool IsOneUtf8Character(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t size = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
    return size == bytes.size() && text::Utf8CharSize(bytes, 0) == size;
}

// CHR(n): the character whose code in the database character set (UTF-8) is n, its bytes read
// from n as Oracle reads them: CHR(10) is a line feed, CHR(50089) (0xC3A9) is 'é'.
void Chr(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    const auto code = call.Exact(0).Floor().ToInteger();
    if (!code || *code < 0 || *code > 0xFFFFFFFF) {
        throw OracleError(ora::kInvalidNumber);
    }
    std::string bytes;
    for (std::int64_t rest = *code; rest > 0 || bytes.empty(); rest >>= 8) {
        bytes.insert(bytes.begin(), static_cast<char>(rest & 0xFF));
    }
    if (!IsOneUtf8Character(bytes)) {
        throw OracleError("CHR(" + std::to_string(*code) +
                          ") is no character of the database character set (UTF-8)");
    }
    call.ReturnText(bytes);
}

// REPLACE(s, search [, replacement]): a NULL search leaves s as it is, a NULL replacement removes.
void Replace(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    std::string converted[3];
    const std::string_view text = call.TextView(0, converted[0]);
    if (call.IsNull(1)) {
        call.ReturnText(text);
        return;
    }
    const std::string_view search = call.TextView(1, converted[1]);
    const std::string_view replacement =
        call.ArgCount() == 3 && !call.IsNull(2) ? call.TextView(2, converted[2]) : "";
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(search, from)) != std::string::npos;) {
        out.append(text, from, at - from);
        out += replacement;
        from = at + search.size();
    }
    out.append(text, from);
    call.ReturnText(out);
}

// TRANSLATE(s, from, to): each character of `from` becomes the one at the same place in `to`,
// or is removed when `to` is shorter; the first occurrence in `from` decides.
void Translate(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    std::string converted[3];
    const std::string_view text = call.TextView(0, converted[0]);
    const auto from = text::Characters(call.TextView(1, converted[1]));
    const auto to = text::Characters(call.TextView(2, converted[2]));
    std::string out;
    for (const std::string_view ch : text::Characters(text)) {
        std::size_t i = 0;
        while (i < from.size() && from[i] != ch) {
            ++i;
        }
        if (i == from.size()) {
            out += ch;
        } else if (i < to.size()) {
            out += to[i];
        }
    }
    call.ReturnText(out);
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_concat", 1, -1, Invoke<Concat>},
    FunctionSpec{"ora_substr", 2, 3, Invoke<Substr>},
    FunctionSpec{"ora_instr", 2, 4, Invoke<Instr>},
    FunctionSpec{"ora_length", 1, 1, Invoke<Length>},
    FunctionSpec{"ora_upper", 1, 1, Invoke<MapCase<ToUpper>>},
    FunctionSpec{"ora_lower", 1, 1, Invoke<MapCase<ToLower>>},
    FunctionSpec{"ora_nls_upper", 1, 2, Invoke<MapCase<ToUpper>>},
    FunctionSpec{"ora_nls_lower", 1, 2, Invoke<MapCase<ToLower>>},
    FunctionSpec{"ora_initcap", 1, 1, Invoke<MapCase<InitCap>>},
    FunctionSpec{"ora_chr", 1, 1, Invoke<Chr>},
    FunctionSpec{"ora_ascii", 1, 1, Invoke<Ascii>},
    FunctionSpec{"ora_replace", 2, 3, Invoke<Replace>},
    FunctionSpec{"ora_translate", 3, 3, Invoke<Translate>},
};

}  // namespace

std::span<const FunctionSpec> StringFunctions() {
    return kFunctions;
}

}  // namespace oracle
