// Engine choice by setting; an engine this build lacks is named in the error.
#include "module/DeploymentEngine.h"

#include "database/core/DatabaseError.h"
#include "erp/EmbeddedEngine.h"

std::shared_ptr<db::Engine> MakeDeploymentEngine(const db::DeploymentSettings& settings) {
    if (settings.engine.empty() || settings.engine == "sqlite") {
        return erp::MakeEmbeddedEngine();
    }
    throw db::DatabaseError("Unknown database engine '" + settings.engine +
                            "' (VELQA_ENGINE or ENGINE in velqa.conf); this build has: sqlite");
}
