// Feeds arbitrary text through the whole dialect pipeline (lexer, parser, passes, emitter). A
// DialectError is the expected answer to nonsense; anything else (a crash, a hang, another
// exception, stack exhaustion on deep nesting) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "oracle/Translator.h"
#include "oracle/base/DialectError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view sql(reinterpret_cast<const char*>(data), size);
    try {
        oracle::Translate(sql);
    } catch (const oracle::DialectError&) {
    }
    return 0;
}
