// The ODBC engine on unixODBC: the production path to Oracle. It opens connections of its own
// from a connection string, or adopts a host's connected SQLHDBC, which it then never
// disconnects or frees. Statements go to an Oracle server as written; to a data source its
// options give a dialect for, as that dialect translates them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "database/core/Engine.h"
#include "database/engines/odbc/OdbcDialect.h"

namespace db {

class OdbcSession;

struct OdbcOptions {
    // The connection string of a connection of the engine's own, from the component's parameter
    // list. USER NAME and PASSWORD of that list are added as UID and PWD when not empty.
    std::function<std::string(const ParameterList&)> connectionString;
    // The dialect of a data source by its DBMS's name (SQL_DBMS_NAME); nothing for one that runs
    // the statements as written.
    std::function<std::shared_ptr<const OdbcDialect>(const std::string& dbmsName)> dialectFor;
    // Runs on every connection the engine opens (with the component's parameter list) or adopts
    // (with nullptr: the session is the owner's and already set up by them).
    std::function<void(OdbcSession&, const ParameterList*)> prepareConnection;
};

class OdbcEngine : public Engine {
  public:
    explicit OdbcEngine(OdbcOptions options);

    // Connects with the options' connection string; the password is never part of an error.
    std::unique_ptr<Connection> Connect(const ParameterList& params) override;
    // Works on a host's SQLHDBC after checking that it is a connected handle.
    std::unique_ptr<Connection> Adopt(void* nativeHandle) override;

  private:
    OdbcOptions options_;
};

}  // namespace db
