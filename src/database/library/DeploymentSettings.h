// Deployment settings of the module: which engine, which database, which user, and the role
// password. They come from environment variables (VELQA_ENGINE, VELQA_DATABASE, VELQA_ODBC,
// VELQA_USER, VELQA_PASSWORD, VELQA_ROLE_PASSWORD, VELQA_CNPJ_DESTINATARIO) or from the optional
// file velqa.conf beside the host executable (ENGINE=, DATABASE=, ODBC=, USER=, PASSWORD=,
// ROLE_PASSWORD=, CNPJ_DESTINATARIO= lines); the environment wins.
// Nothing here is built into the code, and no secret is ever logged or shown.
#pragma once

#include <string>

namespace db {

struct DeploymentSettings {
    std::string engine = "sqlite";  // "sqlite" (embedded default) or "odbc"
    std::string database;           // SQLite file
    std::string odbc;               // ODBC connection string ("DSN=ERP" ...), without password
    std::string user;
    std::string password;
    std::string rolePassword;
    std::string receiverCnpj;  // receiving company of the 127-position files (CNPJ_DESTINATARIO)

    // Reads the file `confPath` (when it exists) and then the environment.
    static DeploymentSettings Load(const std::string& confPath);
    // The folder of the running executable (the host's, not the module's file).
    static std::string ExecutableDir();
};

}  // namespace db
