// Conversion through iconv (glibc), one character at a time only when a character fails, so that
// the common all-ASCII line costs one call.
#include "export/writer/Windows1252.h"

#include <cerrno>
#include <stdexcept>

namespace exporter {
namespace {

// Bytes of the character (or the malformed piece) starting at `at`: the lead byte and the
// continuation bytes that follow it, at most as many as the lead byte announces.
std::size_t CharacterLength(const char* at, std::size_t left) {
    const auto lead = static_cast<unsigned char>(at[0]);
    const std::size_t announced = lead >= 0xF8   ? 1
                                  : lead >= 0xF0 ? 4
                                  : lead >= 0xE0 ? 3
                                  : lead >= 0xC0 ? 2
                                                 : 1;
    std::size_t n = 1;
    while (n < announced && n < left && (static_cast<unsigned char>(at[n]) & 0xC0) == 0x80) {
        ++n;
    }
    return n;
}

}  // namespace

Windows1252Encoder::Windows1252Encoder() : cd_(iconv_open("WINDOWS-1252", "UTF-8")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("iconv cannot convert UTF-8 to WINDOWS-1252");
    }
}

Windows1252Encoder::~Windows1252Encoder() {
    iconv_close(cd_);
}

std::string Windows1252Encoder::Encode(std::string_view in) {
    std::string out(in.size(), '\0');  // never longer than the UTF-8 input
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (srcLeft > 0) {
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1)) {
            break;
        }
        // EILSEQ (no such character, or malformed) and EINVAL (cut sequence): one '?' for the
        // whole character, then go on after it.
        *dst++ = '?';
        --dstLeft;
        const std::size_t skip = CharacterLength(src, srcLeft);
        src += skip;
        srcLeft -= skip;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(out.size() - dstLeft);
    return out;
}

}  // namespace exporter
