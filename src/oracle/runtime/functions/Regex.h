// Oracle's regular expressions (POSIX extended syntax with Oracle's Perl-like additions: \d \w \s
// and their negations, \A \Z \z, non-greedy quantifiers, back references \1 to \9) on PCRE2, in
// UTF-8. Oracle's match parameters choose the options: 'i' ignores letter case and 'c' does not
// (the last one given wins), 'n' lets '.' match a line break, 'm' makes '^' and '$' match at
// every line, 'x' ignores blanks in the pattern. By default '.' stops at a line break and '^' and
// '$' match only at the start and end of the whole text.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oracle {

class Regex {
  public:
    // Throws OracleError: ORA-01760 for a match parameter Oracle does not know, ORA-1272x for a
    // pattern that does not compile.
    Regex(std::string_view pattern, std::string_view matchParameter);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // Byte ranges of a match: [0] the whole match, [k] subexpression k (nullopt when it took no
    // part).
    using Match = std::vector<std::optional<std::pair<std::size_t, std::size_t>>>;

    // The first match that starts at byte `from` or later; throws OracleError when the match
    // gives up on a pattern that backtracks without end.
    std::optional<Match> Find(std::string_view text, std::size_t from) const;
    int SubexpressionCount() const;

  private:
    struct Code;
    std::unique_ptr<Code> code_;
};

// The compiled pattern for (pattern, match parameter), kept for the rows that follow.
std::shared_ptr<const Regex> CompiledRegex(std::string_view pattern,
                                           std::string_view matchParameter);

}  // namespace oracle
