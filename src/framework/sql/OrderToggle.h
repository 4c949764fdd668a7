// The text rewrite of the first-generation title click: the query's own text is cut at its first
// "where" and "order by" and put together again with an ordering by the clicked field, ascending,
// or descending when the text was ascending by that field already.
#pragma once

#include <string>
#include <vector>

namespace framework {

// The query's lines joined, each followed by CR LF: the text the rewrite works on.
std::string JoinedWithLineBreaks(const std::vector<std::string>& lines);

// The re-sorted text for `text` (as JoinedWithLineBreaks gives it) and the clicked field.
std::string ToggledOrderText(const std::string& text, const std::string& fieldName);

}  // namespace framework
