#include "services/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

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

namespace {

/// What a stored hash says: Argon2id's settings, its salt and the hash itself.
struct StoredHash {
    unsigned long long operations = 0;
    std::size_t memory = 0; ///< In bytes.
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
    std::vector<unsigned char> hash;
};

/// Base64 without padding, into `into`, which keeps the length decoded; false for anything else.
bool decode(std::string_view text, std::vector<unsigned char>& into) {
    into.resize(text.size() * 3 / 4 + 1);
    std::size_t length = 0;
    const bool read = sodium_base642bin(into.data(), into.size(), text.data(), text.size(), nullptr, &length,
                                        nullptr, sodium_base64_VARIANT_ORIGINAL_NO_PADDING) == 0;
    into.resize(length);
    return read;
}

/// The hash in the form that passwordHash() writes ("$argon2id$v=19$m=…,t=…,p=1$salt$hash"), or none.
std::optional<StoredHash> readHash(const std::string& text) {
    unsigned long long memoryKiB = 0, operations = 0;
    int lanes = 0, read = 0;
    if (std::sscanf(text.c_str(), "$argon2id$v=19$m=%llu,t=%llu,p=%d$%n", &memoryKiB, &operations, &lanes,
                    &read) != 3 ||
        read == 0 || lanes != 1 || operations < crypto_pwhash_OPSLIMIT_MIN ||
        operations > crypto_pwhash_OPSLIMIT_MAX || memoryKiB > crypto_pwhash_MEMLIMIT_MAX / 1024 ||
        memoryKiB * 1024 < crypto_pwhash_MEMLIMIT_MIN)
        return std::nullopt;
    const std::string_view rest = std::string_view(text).substr(static_cast<std::size_t>(read));
    const std::size_t dollar = rest.find('$');
    StoredHash stored{operations, static_cast<std::size_t>(memoryKiB * 1024)};
    std::vector<unsigned char> salt;
    if (dollar == std::string_view::npos || !decode(rest.substr(0, dollar), salt) ||
        salt.size() != stored.salt.size() || !decode(rest.substr(dollar + 1), stored.hash) ||
        stored.hash.size() < crypto_pwhash_BYTES_MIN)
        return std::nullopt;
    std::ranges::copy(salt, stored.salt.begin());
    return stored;
}

} // namespace

// The library's own check fails alike for a wrong password and for a want of memory, and what errno says
// then depends on where the allocation failed (under a limit on the address space, EINVAL). So the hash is
// made anew from the stored settings and salt, which fails only when it cannot run, and is compared apart.
bool passwordMatches(const std::string& hash, std::string_view password) {
    startSodium();
    ++checks;
    const std::optional<StoredHash> stored = readHash(hash);
    if (!stored) return false; // No hash of ours: no password matches it.
    std::vector<unsigned char> made(stored->hash.size());
    if (crypto_pwhash(made.data(), made.size(), password.data(), password.size(), stored->salt.data(),
                      stored->operations, stored->memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw NoMemoryToHash();
    return sodium_memcmp(made.data(), stored->hash.data(), made.size()) == 0;
}

const std::string& hashOfNoPassword() {
    static const std::string hash = passwordHash(newToken());
    return hash;
}

long passwordChecks() {
    return checks;
}

} // namespace morvane::secrets
