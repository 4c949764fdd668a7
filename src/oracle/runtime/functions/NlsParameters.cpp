// Reading NAME = value lists; names compare without regard to case, values in single quotes
// (or a bare word) as Oracle takes them.
#include "oracle/runtime/functions/NlsParameters.h"

#include <cctype>
#include <string>
#include <vector>

#include "oracle/runtime/OracleError.h"
#include "text/AsciiCase.h"

namespace oracle {
namespace {

// Turns the NLS parameter text of a conversion or case function into checked settings.
// ParseSettings splits the text into name and value pairs and knows nothing of their meaning; its
// two callers decide which names they accept. NlsOverrides::Parse keeps the decimal and group
// characters, which Apply later lays over a copy of the session's settings. CheckCaseSort keeps
// nothing and only throws for a sort it cannot honour.
constexpr const char* kInvalidParameter =
    "ORA-12702: invalid NLS parameter string used in SQL function";

struct Setting {
    std::string name;  // upper case
    std::string value;
};

std::vector<Setting> ParseSettings(std::string_view text) {
    std::vector<Setting> settings;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        // The cast matters because isspace is undefined for a negative char, which bytes above 127
        // can be.
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
    };
    const auto isWordChar = [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    // Blanks are skipped before each test, so trailing ones end the loop instead of starting a
    // setting. A pass without a name throws, so every completed pass moves `at` forward.
    for (skipBlanks(); at < text.size(); skipBlanks()) {
        Setting s;
        for (; at < text.size() && isWordChar(text[at]); ++at) {
            s.name += static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
        }
        skipBlanks();
        if (s.name.empty() || at >= text.size() || text[at] != '=') {
            throw OracleError(kInvalidParameter);
        }
        ++at;
        skipBlanks();
        if (at < text.size() && text[at] == '\'') {
            const auto close = text.find('\'', at + 1);
            if (close == std::string_view::npos) {
                throw OracleError(kInvalidParameter);
            }
            // Takes what lies between the quotes: with `at` on the first quote of ',.' the closing
            // one is 3 further, which leaves 2 characters. A quote cannot be part of a value.
            s.value = std::string(text.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            // A bare word ends at the first character that is no letter, digit or underscore, so a
            // value such as ,. has to be quoted.
            for (; at < text.size() && isWordChar(text[at]); ++at) {
                s.value += text[at];
            }
        }
        if (s.value.empty()) {
            throw OracleError(kInvalidParameter);
        }
        settings.push_back(std::move(s));
    }
    // Empty or blank text is an error, so callers get at least one setting.
    if (settings.empty()) {
        throw OracleError(kInvalidParameter);
    }
    return settings;
}

}  // namespace

NlsOverrides NlsOverrides::Parse(std::string_view text) {
    NlsOverrides overrides;
    for (const Setting& s : ParseSettings(text)) {
        if (s.name == "NLS_NUMERIC_CHARACTERS") {
            // Needs two different bytes, neither a digit, a sign nor an angle bracket. The first
            // is the decimal character: ",." gives a decimal comma and a group point.
            const bool valid = s.value.size() == 2 && s.value[0] != s.value[1] &&
                               s.value.find_first_of("0123456789+-<>") == std::string::npos;
            if (!valid) {
                throw OracleError(
                    "ORA-12705: Cannot access NLS data files or invalid environment "
                    "specified");
            }
            overrides.decimal_ = s.value[0];
            overrides.group_ = s.value[1];
        } else if (s.name == "NLS_DATE_LANGUAGE" || s.name == "NLS_CALENDAR") {
            throw UnsupportedError(s.name + " in a conversion function is not supported");
        } else if (s.name != "NLS_CURRENCY" && s.name != "NLS_ISO_CURRENCY" &&
                   s.name != "NLS_DUAL_CURRENCY") {
            throw OracleError(kInvalidParameter);
        }
    }
    return overrides;
}

NlsSettings NlsOverrides::Apply(NlsSettings session) const {
    // A character that was not overridden keeps the session's value. `session` is a copy, so the
    // connection's own settings stay as they are.
    session.decimal = decimal_.value_or(session.decimal);
    session.group = group_.value_or(session.group);
    return session;
}

void CheckCaseSort(std::string_view text) {
    const auto settings = ParseSettings(text);
    if (settings.size() != 1 || settings[0].name != "NLS_SORT") {
        throw OracleError(kInvalidParameter);
    }
    const std::string sort = text::AsciiUpper(settings[0].value);
    for (const char* language : {"TURKISH", "AZERBAIJANI", "GERMAN", "DUTCH"}) {
        // Matches the language anywhere in the sort name, so XGERMAN is refused as well as GERMAN.
        // The value kept its case when parsed, hence the upper-casing above.
        if (sort.find(language) != std::string::npos) {
            throw UnsupportedError("NLS_SORT " + settings[0].value +
                                   " in a case function is not supported");
        }
    }
}

}  // namespace oracle
