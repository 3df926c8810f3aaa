/*
 * Cuts a date-time to 19 characters, mixes them with the key and writes the result as Base64.
 * Decoding runs the same steps backwards and checks the shape before it parses. The mixing is its
 * own inverse, so both directions share `combined`.
 */
#include "state/encode_and_decode.h"

namespace morvane::EncodeAndDecode {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t textLength = 19;
constexpr std::size_t dateLength = 10;

std::string combined(std::string bytes, std::string_view key) {
    // An empty key leaves the bytes as they are and never reaches the modulo by zero.
    for (std::size_t i = 0; i < bytes.size() && !key.empty(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

std::string toBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += alphabet[bits >> (count - 6) & 63];
    }
    // 19 bytes are 152 bits: 25 digits leave 2 bits, which zeros fill up to a 26th digit, and two
    // '=' make 28 characters.
    if (count > 0) text += alphabet[bits << (6 - count) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

/// Reads up to the first character outside the alphabet.
std::string fromBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : text.substr(0, text.find_first_not_of(alphabet))) {
        bits = bits << 6 | static_cast<unsigned>(alphabet.find(digit));
        // Bits short of a byte are dropped: 26 digits hold 156 bits, which give 19 bytes and 4
        // bits of filling.
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

} // namespace

std::string EncryptDateTime(DateTime dt, std::string_view key) {
    std::string text = dt.text().substr(0, textLength);
    text[dateLength] = ' ';
    return toBase64(combined(text, key));
}

std::optional<DateTime> DecryptDateTime(std::string_view encrypted, std::string_view key) {
    std::string text = combined(fromBase64(encrypted), key);
    // The length is tested first, so that the separator's index exists.
    if (text.size() != textLength || text[dateLength] != ' ') return std::nullopt;
    text[dateLength] = 'T';
    return DateTime::parse(text);
}

} // namespace morvane::EncodeAndDecode
