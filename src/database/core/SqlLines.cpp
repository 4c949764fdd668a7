// Edits of the line list, each followed by the owner's notification.
#include "database/core/SqlLines.h"

#include "database/core/DatabaseError.h"
#include "database/core/Text.h"

namespace db {

std::string SqlLines::Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines_[i];
    }
    return text;
}

void SqlLines::Add(const std::string& line) {
    lines_.push_back(line);
    onChange_();
}

void SqlLines::Insert(int index, const std::string& line) {
    if (index < 0 || index > Count()) {
        throw ComponentError("List index out of bounds (" + std::to_string(index) + ")");
    }
    lines_.insert(lines_.begin() + index, line);
    onChange_();
}

void SqlLines::Delete(int index) {
    if (index < 0 || index >= Count()) {
        throw ComponentError("List index out of bounds (" + std::to_string(index) + ")");
    }
    lines_.erase(lines_.begin() + index);
    onChange_();
}

void SqlLines::Clear() {
    lines_.clear();
    onChange_();
}

void SqlLines::SetText(const std::string& text) {
    Assign(SplitLines(text));
}

void SqlLines::Assign(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    onChange_();
}

}  // namespace db
