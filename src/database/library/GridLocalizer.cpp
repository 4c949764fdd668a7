// INI reading: [Section] lines open a language, NAME=TEXT lines fill it, ';' starts a comment.
#include "database/library/GridLocalizer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "database/core/Text.h"

namespace db {

void GridLocalizer::Load(const std::string& path, int index) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("Cannot open " + path);
    }
    std::stringstream content;
    content << file.rdbuf();
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> languages;
    int lineNumber = 0;
    for (const auto& raw : SplitLines(content.str())) {
        ++lineNumber;
        const auto b = raw.find_first_not_of(" \t");
        if (b == std::string::npos || raw[b] == ';') {
            continue;
        }
        const std::string line = raw.substr(b);
        if (line[0] == '[') {
            const auto close = line.find(']');
            if (close == std::string::npos || close == 1) {
                throw std::runtime_error(path + ", line " + std::to_string(lineNumber) +
                                         ": malformed section");
            }
            languages.emplace_back(line.substr(1, close - 1), std::map<std::string, std::string>{});
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos || languages.empty()) {
            throw std::runtime_error(path + ", line " + std::to_string(lineNumber) +
                                     ": expected NAME=TEXT inside a language section");
        }
        languages.back().second[line.substr(0, eq)] = line.substr(eq + 1);
    }
    if (languages.empty()) {
        throw std::runtime_error(path + ": no language section");
    }
    const auto chosen = static_cast<std::size_t>(
        std::min(std::max(index, 0), static_cast<int>(languages.size()) - 1));
    activeName_ = languages[chosen].first;
    texts_ = std::move(languages[chosen].second);
    active_ = true;
}

std::string GridLocalizer::Text(const std::string& name, const std::string& fallback) const {
    if (!active_) {
        return fallback;
    }
    const auto it = texts_.find(name);
    return it == texts_.end() ? fallback : it->second;
}

}  // namespace db
