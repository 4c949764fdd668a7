// UTF-8 to the Windows-1252 code page of the export files. A character the code page lacks
// (or a malformed UTF-8 sequence) becomes '?', one byte, so that fixed widths hold.
#pragma once

#include <string>
#include <string_view>

namespace exporter {

std::string ToWindows1252(std::string_view utf8);

}  // namespace exporter
