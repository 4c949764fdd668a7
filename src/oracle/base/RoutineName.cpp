// Mangles qualified routine names into SQLite function names.
#include "oracle/base/RoutineName.h"

#include <cctype>

namespace oracle {

std::string RoutineName(std::string_view qualifiedName) {
    std::string out;
    out.reserve(qualifiedName.size() + 4);
    for (char c : qualifiedName) {
        if (c == '.') {
            out += "__";
        } else {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

}  // namespace oracle
