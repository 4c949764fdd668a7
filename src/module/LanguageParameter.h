// The LANGUAGE entry of the hand-over as the language dispatcher's number: an integer (blanks
// before it and a sign allowed), or 1 when the entry is missing or not an integer. The number
// is passed on without a range check.
#pragma once

#include <optional>
#include <string>

int LanguageNumber(const std::optional<std::string>& text);
