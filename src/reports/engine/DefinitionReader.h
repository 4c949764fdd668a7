// Reads a report definition from its JSON text (the file kept beside the owning screen).
// A malformed definition is refused with an error naming what is wrong, never half-read.
#pragma once

#include <string_view>

#include "reports/engine/ReportDefinition.h"

namespace reports {

ReportDefinition ReadDefinition(std::string_view json);

}  // namespace reports
