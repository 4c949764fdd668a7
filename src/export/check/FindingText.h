// The layout check's findings in words, for the export screen's list, velqa-export --check and
// the demo: what the layout expects of a field and what the line holds.
#pragma once

#include <string>
#include <vector>

#include "export/check/LayoutCheck.h"

namespace exporter {

// "posições 85 a 90" (a field of one position: "posição 103").
std::string FindingPositions(const LayoutFinding& finding);
// What the layout expects: "8 caracteres", "peso 1250,500 kg: 1250500", ...
std::string FindingExpected(const LayoutFinding& finding);
// What the line holds, quoted, with the shift of a field of another width.
std::string FindingHeld(const LayoutFinding& finding);
// All of it on one line: "caixa 3000000008 (linha 9) PES_LIQUIDO, posições 85 a 90: ...".
std::string FindingLine(const LayoutFinding& finding);
// The status of a check: "3 caixas com campos fora do leiaute", or that every box fits.
std::string FindingsStatus(const std::vector<LayoutFinding>& findings);

}  // namespace exporter
