// NLS settings stored as the rows NLS_NUMERIC_CHARACTERS (decimal then group character, as Oracle
// writes that parameter), NLS_DATE_FORMAT, NLS_DATE_LANGUAGE and NLS_TERRITORY of the session
// table.
#include "oracle/runtime/session/Nls.h"

#include <sqlite3.h>

#include <stdexcept>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/formats/DateFormat.h"
#include "oracle/runtime/session/SessionTable.h"

namespace oracle {
namespace {

constexpr const char* kNumericCharacters = "NLS_NUMERIC_CHARACTERS";
constexpr const char* kDateFormat = "NLS_DATE_FORMAT";
constexpr const char* kDateLanguage = "NLS_DATE_LANGUAGE";
constexpr const char* kTerritory = "NLS_TERRITORY";

bool IsAllowedNumericCharacter(char c) {
    const bool printableAscii = c > ' ' && c < 0x7F;
    const bool reserved = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '<' || c == '>';
    return printableAscii && !reserved;
}

}  // namespace

NlsSettings GetNls(sqlite3* db) {
    NlsSettings nls;
    const auto values = ReadSessionValues(db);
    if (const auto it = values.find(kNumericCharacters);
        it != values.end() && it->second.size() == 2) {
        nls.decimal = it->second[0];
        nls.group = it->second[1];
    }
    if (const auto it = values.find(kDateFormat); it != values.end() && !it->second.empty()) {
        nls.dateFormat = it->second;
    }
    if (const auto it = values.find(kDateLanguage); it != values.end()) {
        nls.dateLocale.language = DateLanguageNamed(it->second).value_or(DateLanguage::American);
    }
    if (const auto it = values.find(kTerritory); it != values.end()) {
        nls.dateLocale.territory = TerritoryNamed(it->second).value_or(Territory::America);
    }
    return nls;
}

void SetNls(sqlite3* db, const NlsSettings& nls) {
    if (!IsAllowedNumericCharacter(nls.decimal) || !IsAllowedNumericCharacter(nls.group) ||
        nls.decimal == nls.group) {
        throw std::invalid_argument("ORA-12705: invalid NLS_NUMERIC_CHARACTERS '" +
                                    std::string{nls.decimal, nls.group} + "'");
    }
    try {
        DateFormat::Parse(nls.dateFormat);
    } catch (const OracleError& e) {
        throw std::invalid_argument(std::string("NLS_DATE_FORMAT '") + nls.dateFormat +
                                    "': " + e.what());
    }
    WriteSessionValue(db, kNumericCharacters, std::string{nls.decimal, nls.group});
    WriteSessionValue(db, kDateFormat, nls.dateFormat);
    WriteSessionValue(db, kDateLanguage, NameOf(nls.dateLocale.language));
    WriteSessionValue(db, kTerritory, NameOf(nls.dateLocale.territory));
}

const NlsSettings& NlsCache::Get(sqlite3* db) {
    const std::int64_t changes = sqlite3_total_changes64(db);
    if (!filled_ || changes != changesSeen_) {
        settings_ = GetNls(db);
        changesSeen_ = changes;
        filled_ = true;
    }
    return settings_;
}

}  // namespace oracle
