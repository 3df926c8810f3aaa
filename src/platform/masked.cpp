#include "platform/masked.h"

#include <random>

namespace morvane {

std::uint64_t masking::firstKey() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

MaskedString::MaskedString(std::string_view text) : masked_(text), key_(masking::nextKey()), absent_(false) {
    for (std::size_t i = 0; i < masked_.size(); ++i) masked_[i] ^= keyByte(i);
}

std::string MaskedString::get() const {
    std::string text = masked_;
    for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= keyByte(i);
    return text;
}

bool MaskedString::operator==(const MaskedString& other) const {
    if (absent_ != other.absent_ || masked_.size() != other.masked_.size()) return false;
    for (std::size_t i = 0; i < masked_.size(); ++i)
        if ((masked_[i] ^ keyByte(i)) != (other.masked_[i] ^ other.keyByte(i))) return false;
    return true;
}

bool MaskedString::matches(std::string_view text) const {
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((masked_[i] ^ keyByte(i)) != text[i]) return false;
    return true;
}

} // namespace morvane
