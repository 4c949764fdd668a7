// PBKDF2 with HMAC-SHA256 (RFC 8018), the derivation that keeps role passwords as hashes.
#pragma once

#include <string>
#include <string_view>

namespace erp {

// The `length` bytes derived from `password` and `salt` in `iterations` rounds. Throws
// std::runtime_error for no round or no byte.
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                         int length);

}  // namespace erp
