// Reading LANGUAGE as the platform's integer conversion with a default did.
#include "module/LanguageParameter.h"

int LanguageNumber(const std::optional<std::string>& text) {
    if (!text) {
        return 1;
    }
    const std::size_t i = text->find_first_not_of(' ');
    if (i == std::string::npos) {
        return 1;
    }
    const bool negative = (*text)[i] == '-';
    const std::string digits = text->substr(i + (negative || (*text)[i] == '+'));
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return 1;
    }
    const int value = std::stoi(digits);
    return negative ? -value : value;
}
