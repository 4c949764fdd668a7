// REGEXP_LIKE, REGEXP_COUNT, REGEXP_INSTR, REGEXP_SUBSTR and REGEXP_REPLACE with Oracle's
// arguments: positions and results count characters from 1, an occurrence counts matches from
// the position on (each search resumes after the previous match, one character further after an
// empty one), and a NULL source or pattern gives NULL (REGEXP_REPLACE keeps the source).
#include <array>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/functions/Regex.h"
#include "oracle/runtime/functions/Registry.h"
#include "text/Utf8.h"

namespace oracle {
namespace {

std::string OutOfRange(long long value) {
    return "ORA-01428: argument '" + std::to_string(value) + "' is out of range";
}

// An optional argument at `i`: absent or NULL gives `fallback`.
long long Optional(const FunctionCall& call, int i, long long fallback) {
    return i < call.ArgCount() && !call.IsNull(i) ? call.WholeNumber(i) : fallback;
}

std::string MatchParameter(const FunctionCall& call, int i) {
    return i < call.ArgCount() && !call.IsNull(i) ? call.Text(i) : std::string();
}

// The byte where the search starts: character `position` (1-based, at least 1).
std::size_t StartByte(std::string_view text, long long position) {
    if (position < 1) {
        throw OracleError(OutOfRange(position));
    }
    return text::CharacterOffset(text, static_cast<std::size_t>(position - 1));
}

// The byte after a match, one character further when it was empty, so that searches advance.
std::size_t Resume(std::string_view text, const Regex::Match& m) {
    const auto [begin, end] = *m[0];
    if (end > begin) {
        return end;
    }
    return end < text.size() ? end + text::Utf8CharSize(text, end) : end + 1;
}

// The `occurrence`-th match from byte `from`.
std::optional<Regex::Match> NthMatch(const Regex& regex, std::string_view text, std::size_t from,
                                     long long occurrence) {
    if (occurrence < 1) {
        throw OracleError(OutOfRange(occurrence));
    }
    for (;;) {
        auto match = regex.Find(text, from);
        if (!match || --occurrence == 0) {
            return match;
        }
        from = Resume(text, *match);
    }
}

long long CharPosition(std::string_view text, std::size_t byte) {
    return static_cast<long long>(text::CharacterCount(text.substr(0, byte))) + 1;
}

int Subexpression(const FunctionCall& call, int i) {
    const long long k = Optional(call, i, 0);
    if (k < 0 || k > 9) {
        throw OracleError(OutOfRange(k));
    }
    return static_cast<int>(k);
}

// REGEXP_LIKE(source, pattern [, match]): a condition.
void Like(FunctionCall& call) {
    if (call.IsNull(0) || call.IsNull(1)) {
        call.ReturnNull();
        return;
    }
    const auto regex = CompiledRegex(call.Text(1), MatchParameter(call, 2));
    call.ReturnInteger(regex->Find(call.Text(0), 0) ? 1 : 0);
}

// REGEXP_COUNT(source, pattern [, position [, match]]).
void Count(FunctionCall& call) {
    if (call.IsNull(0) || call.IsNull(1)) {
        call.ReturnNull();
        return;
    }
    const std::string text = call.Text(0);
    const auto regex = CompiledRegex(call.Text(1), MatchParameter(call, 3));
    std::int64_t count = 0;
    for (std::size_t from = StartByte(text, Optional(call, 2, 1)); from <= text.size();) {
        const auto match = regex->Find(text, from);
        if (!match) {
            break;
        }
        ++count;
        from = Resume(text, *match);
    }
    call.ReturnInteger(count);
}

// REGEXP_INSTR(source, pattern [, position [, occurrence [, return [, match [, subexpr]]]]]):
// the character position of the match (return 0) or of the character after it (return 1); 0
// when there is none.
void Instr(FunctionCall& call) {
    if (call.IsNull(0) || call.IsNull(1)) {
        call.ReturnNull();
        return;
    }
    const std::string text = call.Text(0);
    const long long returnOption = Optional(call, 4, 0);
    if (returnOption < 0) {
        throw OracleError(OutOfRange(returnOption));
    }
    const int k = Subexpression(call, 6);
    const auto regex = CompiledRegex(call.Text(1), MatchParameter(call, 5));
    const auto match =
        NthMatch(*regex, text, StartByte(text, Optional(call, 2, 1)), Optional(call, 3, 1));
    if (!match || k >= static_cast<int>(match->size()) || !(*match)[k]) {
        call.ReturnInteger(0);
        return;
    }
    const auto [begin, end] = *(*match)[k];
    call.ReturnInteger(CharPosition(text, returnOption == 0 ? begin : end));
}

// REGEXP_SUBSTR(source, pattern [, position [, occurrence [, match [, subexpr]]]]).
void Substr(FunctionCall& call) {
    if (call.IsNull(0) || call.IsNull(1)) {
        call.ReturnNull();
        return;
    }
    const std::string text = call.Text(0);
    const int k = Subexpression(call, 5);
    const auto regex = CompiledRegex(call.Text(1), MatchParameter(call, 4));
    const auto match =
        NthMatch(*regex, text, StartByte(text, Optional(call, 2, 1)), Optional(call, 3, 1));
    if (!match || k >= static_cast<int>(match->size()) || !(*match)[k]) {
        call.ReturnNull();
        return;
    }
    const auto [begin, end] = *(*match)[k];
    call.ReturnText(std::string_view(text).substr(begin, end - begin));
}

// The replacement of one match: \1 to \9 stand for its subexpressions, \\ for a backslash.
void AppendReplacement(std::string& out, std::string_view replacement, std::string_view text,
                       const Regex::Match& match) {
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        if (c != '\\' || i + 1 == replacement.size()) {
            out += c;
            continue;
        }
        const char next = replacement[++i];
        if (next >= '1' && next <= '9') {
            const auto k = static_cast<std::size_t>(next - '0');
            if (k < match.size() && match[k]) {
                out.append(text.substr(match[k]->first, match[k]->second - match[k]->first));
            }
        } else {
            out += next == '\\' ? "\\" : std::string{'\\', next};
        }
    }
}

// REGEXP_REPLACE(source, pattern [, replacement [, position [, occurrence [, match]]]]):
// occurrence 0 (the default) replaces every match.
void Replace(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    const std::string text = call.Text(0);
    if (call.IsNull(1)) {
        call.ReturnText(text);
        return;
    }
    const std::string replacement = call.ArgCount() > 2 && !call.IsNull(2) ? call.Text(2) : "";
    const long long occurrence = Optional(call, 4, 0);
    if (occurrence < 0) {
        throw OracleError(OutOfRange(occurrence));
    }
    const auto regex = CompiledRegex(call.Text(1), MatchParameter(call, 5));
    std::string out;
    std::size_t copied = 0;
    long long seen = 0;
    for (std::size_t from = StartByte(text, Optional(call, 3, 1)); from <= text.size();) {
        const auto match = regex->Find(text, from);
        if (!match) {
            break;
        }
        ++seen;
        if (occurrence == 0 || seen == occurrence) {
            const auto [begin, end] = *(*match)[0];
            out.append(text, copied, begin - copied);
            AppendReplacement(out, replacement, text, *match);
            copied = end;
            if (occurrence != 0) {
                break;
            }
        }
        from = Resume(text, *match);
    }
    out.append(text, copied);
    call.ReturnText(out);
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_regexp_like", 2, 3, Invoke<Like>},
    FunctionSpec{"ora_regexp_count", 2, 4, Invoke<Count>},
    FunctionSpec{"ora_regexp_instr", 2, 7, Invoke<Instr>},
    FunctionSpec{"ora_regexp_substr", 2, 6, Invoke<Substr>},
    FunctionSpec{"ora_regexp_replace", 2, 6, Invoke<Replace>},
};

}  // namespace

std::span<const FunctionSpec> RegexpFunctions() {
    return kFunctions;
}

}  // namespace oracle
