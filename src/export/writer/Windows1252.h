// UTF-8 to the Windows-1252 code page of the export files. A character the code page lacks
// (or a malformed UTF-8 sequence) becomes '?', one byte, so that fixed widths hold.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace exporter {

// One per file being written: it holds an iconv descriptor. (Not a thread-local or static one:
// either would outlive an export, and a thread-local one would keep the module from unloading.)
class Windows1252Encoder {
  public:
    Windows1252Encoder();
    ~Windows1252Encoder();
    Windows1252Encoder(const Windows1252Encoder&) = delete;
    Windows1252Encoder& operator=(const Windows1252Encoder&) = delete;

    std::string Encode(std::string_view utf8);

  private:
    iconv_t cd_;
};

}  // namespace exporter
