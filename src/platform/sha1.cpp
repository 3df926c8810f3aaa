/*
 * Hashes the bytes in one OpenSSL call and prints each digest byte as two digits, so 0x0A gives
 * "0a".
 */
#include "platform/sha1.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace morvane {

std::string sha1Hex(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace morvane
