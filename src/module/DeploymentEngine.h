// The database engine a deployment names (VELQA_ENGINE / ENGINE=): the embedded SQLite default.
#pragma once

#include <memory>

#include "database/engines/Engine.h"
#include "database/library/DeploymentSettings.h"

std::shared_ptr<db::Engine> MakeDeploymentEngine(const db::DeploymentSettings& settings);
