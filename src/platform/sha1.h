// The digest that signs a gift-code request.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// The SHA-1 digest of the bytes, as 40 lowercase hexadecimal digits.
std::string sha1Hex(std::string_view bytes);

} // namespace morvane
