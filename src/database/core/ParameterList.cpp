// NAME=VALUE lines; a line without '=' has a name and no value.
#include "database/core/ParameterList.h"

#include "database/core/Text.h"
#include "text/AsciiCase.h"

namespace db {

ParameterList ParameterList::FromText(const std::string& text) {
    ParameterList list;
    list.lines_ = SplitLines(text);
    return list;
}

std::optional<std::string> ParameterList::Value(const std::string& name) const {
    for (const auto& line : lines_) {
        const std::size_t eq = line.find('=');
        if (text::AsciiEqualIgnoringCase(line.substr(0, eq), name)) {
            return eq == std::string::npos ? std::string() : line.substr(eq + 1);
        }
    }
    return std::nullopt;
}

void ParameterList::Add(const std::string& name, const std::string& value) {
    lines_.push_back(name + "=" + value);
}

}  // namespace db
