// Own connections from the connection string, and adoption of a host's SQLHDBC.
#include "database/engines/odbc/OdbcEngine.h"

#include "database/core/DatabaseError.h"
#include "database/engines/odbc/ConnectionString.h"
#include "database/engines/odbc/OdbcSession.h"

namespace db {

OdbcEngine::OdbcEngine(OdbcOptions options) : options_(std::move(options)) {}

std::unique_ptr<Connection> OdbcEngine::Connect(const ParameterList& params) {
    std::string text = options_.connectionString ? options_.connectionString(params) : "";
    if (text.empty()) {
        throw DatabaseError(Failure::NoOdbcSource, "no ODBC data source configured", {});
    }
    const bool braces = DriverReadsBraces(text);
    for (const auto& [key, param] : {std::pair{"UID", "USER NAME"}, {"PWD", "PASSWORD"}}) {
        if (const auto value = params.Value(param); value && !value->empty()) {
            text += (text.back() == ';' ? "" : ";") + AttributeText(key, *value, braces);
        }
    }
    auto session = std::make_shared<OdbcSession>(text, options_);
    if (options_.prepareConnection) {
        options_.prepareConnection(*session, &params);
    }
    return std::make_unique<OdbcConnection>(std::move(session));
}

std::unique_ptr<Connection> OdbcEngine::Adopt(void* nativeHandle) {
    auto session = std::make_shared<OdbcSession>(static_cast<SQLHDBC>(nativeHandle), options_);
    if (options_.prepareConnection) {
        options_.prepareConnection(*session, nullptr);
    }
    return std::make_unique<OdbcConnection>(std::move(session));
}

}  // namespace db
