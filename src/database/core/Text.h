// Small text helpers shared by the database layer.
#pragma once

#include <string>
#include <vector>

namespace db {

// Splits at LF, dropping a CR before it; a trailing line break adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace db
