#include "services/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace morvane::secrets {
namespace {

std::atomic<long> checks = 0;

void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string randomText(std::string_view alphabet, std::size_t length) {
    startSodium();
    std::string text(length, ' ');
    for (char& letter : text)
        letter = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return text;
}

} // namespace

std::string newObjectId() {
    return randomText("0123456789abcdef", 24);
}

std::string newToken() {
    return randomText("0123456789abcdef", 64);
}

std::string newGiftCode() {
    return randomText("ABCDEFGHJKLMNPQRSTUVWXYZ23456789", 12);
}

std::string tokenHash(std::string_view token) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

bool same(std::string_view one, std::string_view other) {
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string passwordHash(std::string_view password) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw NoMemoryToHash();
    return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    startSodium();
    ++checks;
    errno = 0;
    if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0) return true;
    // A wrong password and a hash that could not be read are told apart from a want of memory, which is no
    // verdict at all.
    if (errno == ENOMEM) throw NoMemoryToHash();
    return false;
}

const std::string& hashOfNoPassword() {
    static const std::string hash = passwordHash(newToken());
    return hash;
}

long passwordChecks() {
    return checks;
}

} // namespace morvane::secrets
