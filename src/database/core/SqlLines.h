// The statement text of a query as a list of lines; any change notifies the owner (which closes
// the query and re-reads its parameters).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace db {

class SqlLines {
  public:
    explicit SqlLines(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int index) const { return lines_.at(index); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // The lines joined by line breaks.
    std::string Text() const;

    void Add(const std::string& line);
    void Insert(int index, const std::string& line);
    void Delete(int index);
    void Clear();
    // Replaces every line by the lines of `text` (split at line breaks).
    void SetText(const std::string& text);
    void Assign(std::vector<std::string> lines);

  private:
    std::vector<std::string> lines_;
    std::function<void()> onChange_;
};

}  // namespace db
