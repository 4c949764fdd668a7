// A parameter list of NAME=VALUE lines, as a database component holds its connection settings.
// Names compare without regard to case; the first line of a name wins.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/core/Text.h"

namespace db {

class ParameterList {
  public:
    ParameterList() = default;
    // Lines separated by CR LF or LF; a trailing line break adds no line.
    static ParameterList FromText(const std::string& text);

    std::optional<std::string> Value(const std::string& name) const;
    void Add(const std::string& name, const std::string& value);
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Empty() const { return lines_.empty(); }

  private:
    std::vector<std::string> lines_;
};

}  // namespace db
