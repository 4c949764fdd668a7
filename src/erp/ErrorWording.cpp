// Matching a message against wording patterns and filling in the application error's own text.
#include "erp/ErrorWording.h"

#include "erp/Sql.h"
#include "text/AsciiCase.h"

namespace erp {
namespace {

constexpr std::string_view kTextPlaceholder = "{TEXTO}";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The rest of the line after the fragment, past the "nnnnn: " that ends an error code.
std::string_view OwnText(std::string_view message, std::size_t fragmentEnd) {
    std::string_view rest = message.substr(fragmentEnd);
    rest = rest.substr(0, rest.find_first_of("\r\n"));
    if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
        rest = rest.substr(colon + 1);
    }
    return Trim(rest);
}

}  // namespace

std::string WordErrorMessage(std::string_view message,
                             const std::vector<WordingPattern>& patterns) {
    const std::string lowerMessage = text::AsciiLower(message);
    const WordingPattern* best = nullptr;
    std::size_t bestAt = std::string::npos;
    for (const auto& pattern : patterns) {
        if (pattern.fragment.empty()) {
            continue;
        }
        const std::size_t at = lowerMessage.find(text::AsciiLower(pattern.fragment));
        if (at < bestAt) {
            best = &pattern;
            bestAt = at;
        }
    }
    if (best == nullptr) {
        return std::string(message);
    }
    std::string wording = best->wording;
    if (const auto slot = wording.find(kTextPlaceholder); slot != std::string::npos) {
        const std::string_view ownText = OwnText(message, bestAt + best->fragment.size());
        if (ownText.empty()) {
            return std::string(message);  // nothing of its own to show: better the whole message
        }
        wording.replace(slot, kTextPlaceholder.size(), ownText);
    }
    return wording;
}

std::vector<WordingPattern> ReadWordingPatterns(sqlite3* db) {
    auto query = Prepare(db,
                         "SELECT TRECHO, MENSAGEM FROM VELQA__ERRO_MENSAGEM"
                         " ORDER BY ID_ERRO_MENSAGEM");
    std::vector<WordingPattern> patterns;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
        patterns.push_back(
            {ColumnText(query.get(), 0).value_or(""), ColumnText(query.get(), 1).value_or("")});
    }
    if (rc != SQLITE_DONE) {
        ThrowSqliteError(db, "reading VELQA.ERRO_MENSAGEM");
    }
    return patterns;
}

}  // namespace erp
