// The NLS parameter argument of TO_CHAR, TO_NUMBER, NLS_UPPER and NLS_LOWER: one or more
// NAME = 'value' settings (TO_CHAR(n, '999D99', 'NLS_NUMERIC_CHARACTERS = '',.''')) that apply
// to that call only.
#pragma once

#include <optional>
#include <string_view>

#include "oracle/runtime/formats/NlsSettings.h"

namespace oracle {

// The settings of a TO_CHAR or TO_NUMBER call. NLS_NUMERIC_CHARACTERS applies; the currency
// settings are taken and change nothing (no currency element is implemented); the date language
// and calendar are refused as unsupported. Malformed text and other names fail with ORA-12702.
class NlsOverrides {
  public:
    static NlsOverrides Parse(std::string_view text);
    NlsSettings Apply(NlsSettings session) const;

  private:
    std::optional<char> decimal_;
    std::optional<char> group_;
};

// NLS_UPPER/NLS_LOWER's 'NLS_SORT = name': linguistic sorts whose case rules differ from the
// plain ones (Turkish, Azerbaijani, German, Dutch) are refused as unsupported; others pass.
void CheckCaseSort(std::string_view text);

}  // namespace oracle
