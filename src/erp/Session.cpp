// Session values under names of their own in the oracle session table.
#include "erp/Session.h"

#include "oracle/runtime/session/SessionTable.h"
#include "text/AsciiCase.h"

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

}  // namespace

void SetSessionUser(sqlite3* db, std::string_view userName) {
    oracle::WriteSessionValue(db, kSessionUserName, SessionUserValue(userName));
}

std::string SessionUserValue(std::string_view userName) {
    return text::AsciiUpper(userName);
}

std::optional<std::string> SessionUser(sqlite3* db) {
    return Read(db, kSessionUserName);
}

std::optional<std::string> EnabledRole(sqlite3* db) {
    return Read(db, kRole);
}

void SetEnabledRole(sqlite3* db, std::string_view role) {
    oracle::WriteSessionValue(db, kRole, text::AsciiUpper(role));
}

std::optional<std::string> CurrentCompanyText(sqlite3* db) {
    return Read(db, kCompany);
}

void SetCurrentCompanyText(sqlite3* db, std::string_view company) {
    oracle::WriteSessionValue(db, kCompany, company);
}

}  // namespace erp
