// Engine choice by setting; an engine this build lacks is named in the error.
#include "module/DeploymentEngine.h"

#include "database/core/DatabaseError.h"
#include "erp/EmbeddedEngine.h"
#include "erp/OdbcEngineSetup.h"
#include "framework/core/WaitCursor.h"

std::shared_ptr<db::Engine> MakeDeploymentEngine(const db::DeploymentSettings& settings) {
    if (settings.engine.empty() || settings.engine == "sqlite") {
        auto options = erp::EmbeddedEngineOptions();
        options.lockWait = framework::ShowLockWait;
        return std::make_shared<db::SqliteEngine>(options);
    }
    if (settings.engine == "odbc") {
        return std::make_shared<db::OdbcEngine>(erp::OdbcEngineOptions(
            [odbc = settings.odbc](const db::ParameterList&) { return odbc; }));
    }
    throw db::DatabaseError("Unknown database engine '" + settings.engine +
                            "' (VELQA_ENGINE or ENGINE in velqa.conf); this build has: sqlite, "
                            "odbc");
}
