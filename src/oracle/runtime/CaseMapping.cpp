// Letter case mapping over UTF-8 code points of the Latin-1 and Windows-1252 letter ranges.
#include "oracle/runtime/CaseMapping.h"

#include <cctype>

#include "text/Utf8.h"

namespace oracle {
namespace {

// Decodes one character of at most 2 bytes (all letters mapped here are); others give -1.
long DecodeShort(std::string_view ch) {
    if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x80) {
        return static_cast<unsigned char>(ch[0]);
    }
    if (ch.size() == 2 && (static_cast<unsigned char>(ch[0]) & 0xE0) == 0xC0) {
        return ((static_cast<unsigned char>(ch[0]) & 0x1F) << 6) |
               (static_cast<unsigned char>(ch[1]) & 0x3F);
    }
    return -1;
}

void AppendCodePoint(std::string& out, long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Pairs (lower, upper) outside the regular "upper + 0x20" and "upper + 1" layouts.
constexpr long kYDiaeresisLower = 0xFF;
constexpr long kYDiaeresisUpper = 0x178;

long UpperOf(long cp) {
    if ((cp >= 'a' && cp <= 'z') || (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) {
        return cp - 0x20;
    }
    if (cp == 0x153 || cp == 0x161 || cp == 0x17E) {  // œ š ž
        return cp - 1;
    }
    return cp == kYDiaeresisLower ? kYDiaeresisUpper : cp;
}

long LowerOf(long cp) {
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
        return cp + 0x20;
    }
    if (cp == 0x152 || cp == 0x160 || cp == 0x17D) {  // Œ Š Ž
        return cp + 1;
    }
    return cp == kYDiaeresisUpper ? kYDiaeresisLower : cp;
}

template <long (*Map)(long)>
std::string MapLetters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t size = text::Utf8CharSize(text, pos);
        const std::string_view ch = text.substr(pos, size);
        const long cp = DecodeShort(ch);
        if (cp < 0) {
            out += ch;
        } else {
            AppendCodePoint(out, Map(cp));
        }
        pos += size;
    }
    return out;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return MapLetters<UpperOf>(text);
}
std::string ToLower(std::string_view text) {
    return MapLetters<LowerOf>(text);
}

std::string InitCap(std::string_view text) {
    std::string out;
    bool wordStart = true;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t size = text::Utf8CharSize(text, pos);
        const std::string_view ch = text.substr(pos, size);
        // Letters beyond ASCII (é, ç, ...) are letters; ASCII is alphanumeric or a delimiter.
        const bool alphanumeric = size > 1 || std::isalnum(static_cast<unsigned char>(ch[0]));
        out += wordStart ? ToUpper(ch) : ToLower(ch);
        wordStart = !alphanumeric;
        pos += size;
    }
    return out;
}

}  // namespace oracle
