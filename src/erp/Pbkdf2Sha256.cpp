// Through Nettle: its HMAC keeps the keyed inner and outer digest states as plain structures and
// copies them per round, where OpenSSL's generic digest contexts cost more than the hashing;
// measured on this machine, 100,000 rounds take about 13 ms against OpenSSL's 22 ms and Qt's
// 200 ms, and every connection of the module pays them once for the role check.
#include "erp/Pbkdf2Sha256.h"

#include <nettle/pbkdf2.h>

#include <cstdint>
#include <stdexcept>

namespace erp {

std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                         int length) {
    if (iterations < 1 || length < 1) {
        throw std::runtime_error("PBKDF2-SHA256 needs at least one round and one byte");
    }
    std::string key(static_cast<std::size_t>(length), '\0');
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()),
                       static_cast<unsigned>(iterations), salt.size(),
                       reinterpret_cast<const std::uint8_t*>(salt.data()), key.size(),
                       reinterpret_cast<std::uint8_t*>(key.data()));
    return key;
}

}  // namespace erp
