// Session values under names of their own in the oracle session table.
#include "erp/Session.h"

#include <algorithm>
#include <cctype>

#include "oracle/session/SessionTable.h"

namespace erp {
namespace {

constexpr const char* kRole = "VELQA.ENABLED_ROLE";
constexpr const char* kCompany = "VELQA.CURRENT_COMPANY";

std::optional<std::string> Read(sqlite3* db, const char* name) {
    const auto values = oracle::ReadSessionValues(db);
    const auto it = values.find(name);
    if (it == values.end() || it->second.empty()) {
        return std::nullopt;
    }
    return it->second;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

void SetSessionUser(sqlite3* db, std::string_view userName) {
    oracle::WriteSessionValue(db, kSessionUserName, SessionUserValue(userName));
}

std::string SessionUserValue(std::string_view userName) {
    return Upper(userName);
}

std::optional<std::string> SessionUser(sqlite3* db) {
    return Read(db, kSessionUserName);
}

std::optional<std::string> EnabledRole(sqlite3* db) {
    return Read(db, kRole);
}

void SetEnabledRole(sqlite3* db, std::string_view role) {
    oracle::WriteSessionValue(db, kRole, Upper(role));
}

std::optional<std::string> CurrentCompanyText(sqlite3* db) {
    return Read(db, kCompany);
}

void SetCurrentCompanyText(sqlite3* db, std::string_view company) {
    oracle::WriteSessionValue(db, kCompany, company);
}

}  // namespace erp
