// Engine choice by setting; an engine this build lacks is named in the error.
#include "module/DeploymentEngine.h"

#include "database/core/DatabaseError.h"
#include "erp/EmbeddedEngine.h"
#include "framework/core/WaitCursor.h"

std::shared_ptr<db::Engine> MakeDeploymentEngine(const db::DeploymentSettings& settings) {
    if (settings.engine.empty() || settings.engine == "sqlite") {
        auto options = erp::EmbeddedEngineOptions();
        options.lockWait = framework::ShowLockWait;
        return std::make_shared<db::SqliteEngine>(options);
    }
    throw db::DatabaseError("Unknown database engine '" + settings.engine +
                            "' (VELQA_ENGINE or ENGINE in velqa.conf); this build has: sqlite");
}
