// Random ids, tokens and password hashes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane::secrets {

/// 24 hexadecimal digits.
std::string newObjectId();
/// 64 hexadecimal digits.
std::string newToken();
/// Twelve characters that are hard to misread.
std::string newGiftCode();

/// What the server keeps in place of a token.
std::string tokenHash(std::string_view token);
/// Compares in a time that tells nothing of where two secrets differ.
bool same(std::string_view one, std::string_view other);

/// A hash had too little memory to run, and so says nothing of the password.
struct NoMemoryToHash : std::runtime_error {
    NoMemoryToHash() : std::runtime_error("No memory to hash a password") {}
};

/// Argon2id, which takes tens of milliseconds and 64 MB on purpose. The service limits how many run at once.
/// Both throw NoMemoryToHash when those 64 MB cannot be had.
std::string passwordHash(std::string_view password);
bool passwordMatches(const std::string& hash, std::string_view password);
/// A hash that no password is known to match, made once, to spend on a name that has no account.
const std::string& hashOfNoPassword();
/// How many times passwordMatches() has run, so that tests can see that every sign-in pays for one.
long passwordChecks();

} // namespace morvane::secrets
