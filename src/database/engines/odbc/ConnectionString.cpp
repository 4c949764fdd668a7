// Reading and writing attribute values of an ODBC connection string.
#include "database/engines/odbc/ConnectionString.h"

#include <odbcinst.h>

#include "database/core/DatabaseError.h"
#include "text/AsciiCase.h"

namespace db {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The Driver= entry of `section` in the driver manager's `file` (odbc.ini, odbcinst.ini).
std::string ProfileEntry(const std::string& section, const char* file) {
    if (section.empty()) {
        return "";
    }
    char entry[1024] = {};
    SQLGetPrivateProfileString(section.c_str(), "Driver", "", entry, sizeof entry, file);
    return entry;
}

}  // namespace

std::string AttributeText(std::string_view key, const std::string& value, bool driverReadsBraces) {
    std::string text = std::string(key) + "=";
    if (!driverReadsBraces) {
        if (value.find_first_of(";{}") != std::string::npos) {
            throw DatabaseError(Failure::UnsafeConnectionValue,
                                "the value of " + std::string(key) +
                                    " holds ';', '{' or '}', which this driver does not read",
                                {std::string(key)});
        }
        return text + value;
    }
    text += '{';
    for (char c : value) {
        text += c;
        if (c == '}') {
            text += '}';
        }
    }
    return text + "}";
}

bool DriverReadsBraces(std::string_view connection) {
    std::string driver = ConnectionAttribute(connection, "DRIVER").value_or("");
    if (driver.empty()) {
        if (const auto dsn = ConnectionAttribute(connection, "DSN"); dsn && !dsn->empty()) {
            driver = ProfileEntry(*dsn, "odbc.ini");
        }
    }
    // A driver's name ("SQLite3") or its library; a name of odbcinst.ini also by its library.
    const std::string named = driver + " " + ProfileEntry(driver, "odbcinst.ini");
    return text::AsciiLower(named).find("sqlite") == std::string::npos;
}

std::optional<std::string> ConnectionAttribute(std::string_view connection, std::string_view key) {
    std::size_t at = 0;
    while (at < connection.size()) {
        const std::size_t equals = connection.find('=', at);
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view name = Trimmed(connection.substr(at, equals - at));
        std::string value;
        std::size_t next = equals + 1;
        if (next < connection.size() && connection[next] == '{') {
            for (++next; next < connection.size(); ++next) {
                if (connection[next] == '}') {
                    if (next + 1 < connection.size() && connection[next + 1] == '}') {
                        ++next;
                    } else {
                        ++next;
                        break;
                    }
                }
                value += connection[next];
            }
            next = connection.find(';', next);
        } else {
            const std::size_t end = connection.find(';', next);
            value = Trimmed(connection.substr(next, end - next));
            next = end;
        }
        if (text::AsciiEqualIgnoringCase(name, key)) {
            return value;
        }
        at = next == std::string_view::npos ? connection.size() : next + 1;
    }
    return std::nullopt;
}

std::string DescribeConnection(std::string_view connection) {
    static constexpr struct {
        const char* key;
        const char* wording;
    } kParts[] = {{"DSN", "fonte de dados "}, {"DRIVER", "driver "}, {"DATABASE", "arquivo "}};
    std::string text;
    for (const auto& part : kParts) {
        if (const auto value = ConnectionAttribute(connection, part.key);
            value && !value->empty()) {
            text += (text.empty() ? "" : ", ") + std::string(part.wording) + *value;
        }
    }
    return text;
}

}  // namespace db
