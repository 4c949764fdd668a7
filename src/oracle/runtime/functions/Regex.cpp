// Regular expressions on PCRE2's 8-bit library. PCRE2 was chosen over glibc's POSIX regcomp
// because Oracle's syntax goes beyond POSIX (\d, non-greedy quantifiers) and its match
// parameters set '.'-and-newline and multi-line behaviour separately, which PCRE2's options
// express one for one; its match limit also stops a pattern that would backtrack for ever.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "oracle/runtime/functions/Regex.h"

#include <pcre2.h>

#include <array>
#include <list>
#include <mutex>

#include "oracle/runtime/OracleError.h"

namespace oracle {

// Keeps PCRE2's types out of the header and owns the compiled pattern. The pointer is still null
// when the constructor throws, which pcre2_code_free accepts.
struct Regex::Code {
    pcre2_code* code = nullptr;
    ~Code() { pcre2_code_free(code); }
};

namespace {

// Letters apply from left to right, so 'ic' ends case-sensitive and 'ci' does not. The starting
// options make '$' ignore a final line break and let ill-formed UTF-8 in the text fail to match
// instead of raising an error.
std::uint32_t OptionsOf(std::string_view matchParameter) {
    std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY;
    for (const char c : matchParameter) {
        switch (c) {
            case 'i':
                options |= PCRE2_CASELESS;
                break;
            case 'c':
                options &= ~PCRE2_CASELESS;
                break;
            case 'n':
                options |= PCRE2_DOTALL;
                break;
            case 'm':
                options |= PCRE2_MULTILINE;
                break;
            case 'x':
                options |= PCRE2_EXTENDED;
                break;
            default:
                throw OracleError("ORA-01760: illegal argument for function");
        }
    }
    return options;
}

// Codes without an Oracle counterpart carry PCRE2's own message. It never returns, so the
// constructor cannot leave a Regex without a compiled pattern.
[[noreturn]] void CompileError(int error) {
    switch (error) {
        case PCRE2_ERROR_MISSING_CLOSING_PARENTHESIS:
        case PCRE2_ERROR_UNMATCHED_CLOSING_PARENTHESIS:
            throw OracleError("ORA-12725: unmatched parentheses in regular expression");
        case PCRE2_ERROR_MISSING_SQUARE_BRACKET:
            throw OracleError("ORA-12726: unmatched bracket in regular expression");
        case PCRE2_ERROR_BAD_SUBPATTERN_REFERENCE:
            throw OracleError("ORA-12727: invalid back reference in regular expression");
        case PCRE2_ERROR_CLASS_RANGE_ORDER:
            throw OracleError("ORA-12728: invalid range in regular expression");
        case PCRE2_ERROR_UNKNOWN_POSIX_CLASS:
            throw OracleError("ORA-12729: invalid character class in regular expression");
        default: {
            std::array<PCRE2_UCHAR, 256> message{};
            pcre2_get_error_message(error, message.data(), message.size());
            throw OracleError("invalid regular expression: " +
                              std::string(reinterpret_cast<const char*>(message.data())));
        }
    }
}

}  // namespace

Regex::Regex(std::string_view pattern, std::string_view matchParameter)
    : code_(std::make_unique<Code>()) {
    // Oracle takes patterns of up to 512 bytes.
    if (pattern.size() > 512) {
        throw OracleError("ORA-12733: regular expression too long");
    }
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                OptionsOf(matchParameter), &error, &offset, nullptr);
    if (code_->code == nullptr) {
        CompileError(error);
    }
}

// Defined here because unique_ptr needs the complete Code type to delete it.
Regex::~Regex() = default;

// Counts capturing groups without the whole match: '(a)(b)' gives 2.
int Regex::SubexpressionCount() const {
    std::uint32_t count = 0;
    pcre2_pattern_info(code_->code, PCRE2_INFO_CAPTURECOUNT, &count);
    return static_cast<int>(count);
}

// A start equal to the text's size is still searched, since an empty match can lie there; one byte
// further ends a caller's loop.
std::optional<Regex::Match> Regex::Find(std::string_view text, std::size_t from) const {
    if (from > text.size()) {
        return std::nullopt;
    }
    // Each call has its own match data, so callers sharing one cached Regex do not overwrite each
    // other's results, and it is freed on a throw too.
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create_from_pattern(code_->code, nullptr), pcre2_match_data_free);
    if (!data) {
        throw std::bad_alloc();
    }
    // The whole text is passed with an offset, not a substring, so '^' does not match at a later
    // start and the returned offsets count from the text's first byte.
    const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                               from, 0, data.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) {
        return std::nullopt;
    }
    if (rc < 0) {
        throw OracleError("regular expression: matching gave up past its backtracking limit");
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    // Sized by the pattern's groups, because rc is only one more than the highest group that took
    // part. For '(a)|(b)' on 'a', rc is 2 and entry 2 stays nullopt; on 'b', rc is 3 and entry 1
    // is unset.
    Match match(static_cast<std::size_t>(SubexpressionCount()) + 1);
    for (std::size_t k = 0; k < match.size() && k < static_cast<std::size_t>(rc); ++k) {
        if (ovector[2 * k] != PCRE2_UNSET) {
            match[k] = std::pair{ovector[2 * k], ovector[2 * k + 1]};
        }
    }
    return match;
}

// The list runs from most to least recently used. A pattern that fails to compile throws before it
// is stored, so it is compiled again on the next call.
std::shared_ptr<const Regex> CompiledRegex(std::string_view pattern,
                                           std::string_view matchParameter) {
    // A statement applies the same few patterns to every row: the last ones compiled are kept.
    struct Entry {
        std::string pattern;
        std::string matchParameter;
        std::shared_ptr<const Regex> regex;
    };
    static std::mutex mutex;
    static std::list<Entry> recent;
    constexpr std::size_t kKept = 16;
    {
        const std::lock_guard lock(mutex);
        for (auto it = recent.begin(); it != recent.end(); ++it) {
            if (it->pattern == pattern && it->matchParameter == matchParameter) {
                recent.splice(recent.begin(), recent, it);
                return recent.front().regex;
            }
        }
    }
    // Compiled outside the lock, so a slow pattern does not hold up other threads' lookups. Two
    // threads missing the same pattern can each add an entry; lookups then take the one nearer the
    // front.
    auto regex = std::make_shared<const Regex>(pattern, matchParameter);
    const std::lock_guard lock(mutex);
    recent.push_front({std::string(pattern), std::string(matchParameter), regex});
    // Each call adds one entry at most, so removing one restores the limit. A caller still holding
    // the dropped Regex keeps it alive through its shared_ptr.
    if (recent.size() > kKept) {
        recent.pop_back();
    }
    return regex;
}

}  // namespace oracle
