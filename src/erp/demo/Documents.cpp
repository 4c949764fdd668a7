// Weighted modulo-11 check digits of the CNPJ; the 3-1 weighted modulo-10 digit of the EAN.
#include "erp/demo/Documents.h"

#include <cstdio>

namespace erp::demo {
namespace {

int CnpjDigit(const std::string& digits) {
    int sum = 0;
    int weight = static_cast<int>(digits.size()) - 7;  // 5 for 12 digits, 6 for 13
    for (char c : digits) {
        sum += (c - '0') * weight;
        weight = weight == 2 ? 9 : weight - 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

}  // namespace

std::string Cnpj(std::int64_t root, int branch) {
    char base[16];
    std::snprintf(base, sizeof base, "%08lld%04d", static_cast<long long>(root % 100000000),
                  branch % 10000);
    std::string digits = base;
    digits += static_cast<char>('0' + CnpjDigit(digits));
    digits += static_cast<char>('0' + CnpjDigit(digits));
    return digits.substr(0, 2) + "." + digits.substr(2, 3) + "." + digits.substr(5, 3) + "/" +
           digits.substr(8, 4) + "-" + digits.substr(12, 2);
}

std::string Ean13(std::int64_t twelveDigits) {
    char base[16];
    std::snprintf(base, sizeof base, "%012lld", static_cast<long long>(twelveDigits));
    int sum = 0;
    for (int k = 0; k < 12; ++k) {
        sum += (base[k] - '0') * (k % 2 == 0 ? 1 : 3);
    }
    return std::string(base) + static_cast<char>('0' + (10 - sum % 10) % 10);
}

}  // namespace erp::demo
