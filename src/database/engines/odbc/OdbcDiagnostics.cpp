// Reading diagnostic records and keeping passwords out of every error text.
#include "database/engines/odbc/OdbcDiagnostics.h"

#include <sqlext.h>

#include <algorithm>
#include <cctype>

#include "database/core/DatabaseError.h"

namespace db {

std::string OdbcDiagnosticText(SQLSMALLINT handleType, SQLHANDLE handle, int* nativeCode) {
    std::string text;
    *nativeCode = 0;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER native = 0;
        SQLCHAR message[SQL_MAX_MESSAGE_LENGTH + 1] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRec(handleType, handle, record, state, &native, message,
                                           sizeof message, &length);
        if (!OdbcSucceeded(rc)) {
            break;
        }
        if (record == 1) {
            *nativeCode = static_cast<int>(native);
        }
        if (!text.empty()) {
            text += "\n";
        }
        text += reinterpret_cast<const char*>(message);
        text += " (SQLSTATE ";
        text += reinterpret_cast<const char*>(state);
        text += ")";
    }
    return WithoutSecrets(text);
}

void ThrowOdbcError(SQLSMALLINT handleType, SQLHANDLE handle, std::string_view context) {
    int native = 0;
    std::string text = handle != SQL_NULL_HANDLE ? OdbcDiagnosticText(handleType, handle, &native)
                                                 : std::string("sem diagnóstico do driver");
    if (text.empty()) {
        text = "sem diagnóstico do driver";
    }
    throw DatabaseError(context.empty() ? text : std::string(context) + ": " + text, native);
}

std::string WithoutSecrets(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string result(text);
    for (const std::string key : {"PWD=", "PASSWORD="}) {
        for (auto at = upper.find(key); at != std::string::npos; at = upper.find(key, at + 1)) {
            const bool startsAttribute = at == 0 || upper[at - 1] == ';' || upper[at - 1] == ' ';
            if (!startsAttribute) {
                continue;
            }
            const auto begin = at + key.size();
            std::size_t end = begin;
            if (end < result.size() && result[end] == '{') {
                end = result.find('}', end);
                end = end == std::string::npos ? result.size() : end + 1;
            } else {
                end = result.find(';', begin);
                end = end == std::string::npos ? result.size() : end;
            }
            result.replace(begin, end - begin, "***");
            upper.replace(begin, end - begin, "***");
        }
    }
    return result;
}

}  // namespace db
