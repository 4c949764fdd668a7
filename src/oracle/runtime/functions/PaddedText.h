// LPAD's and RPAD's result with Oracle's rules, shared by the ora_lpad/ora_rpad functions and
// the translator, which writes a call on literals as its result.
#pragma once

#include <string>
#include <string_view>

namespace oracle {

// `text` filled on the left (or right) with repetitions of `pad` up to `width` characters, or
// cut to its first `width` characters; at most 4,000 characters, Oracle's VARCHAR2 limit in SQL,
// which also keeps a huge width from exhausting memory. Empty (Oracle's NULL) when `width` is
// below 1 or `text` or `pad` is empty.
std::string PaddedText(std::string_view text, long long width, std::string_view pad, bool left);

}  // namespace oracle
