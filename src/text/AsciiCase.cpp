#include "text/AsciiCase.h"

namespace text {
namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c + ('A' - 'a')) : c;
}

std::string Shifted(std::string_view text, char first, char last, int shift) {
    std::string out(text);
    for (char& c : out) {
        if (c >= first && c <= last) {
            c = static_cast<char>(c + shift);
        }
    }
    return out;
}

}  // namespace

std::string AsciiUpper(std::string_view text) {
    return Shifted(text, 'a', 'z', 'A' - 'a');
}

std::string AsciiLower(std::string_view text) {
    return Shifted(text, 'A', 'Z', 'a' - 'A');
}

bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace text
