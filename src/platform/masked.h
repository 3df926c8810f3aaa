// Values that never lie in memory as they read, so that a memory scanner cannot find the player's
// currencies. Each value has a key of its own; the keys do not come from the game's random generator.
#pragma once

#include "platform/numbers.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace morvane {

namespace masking {

std::uint64_t firstKey();

inline std::uint64_t nextKey() {
    static thread_local std::uint64_t key = 0;
    if (key == 0) [[unlikely]]
        key = firstKey();
    return key += 0x9E3779B97F4A7C15;
}

} // namespace masking

/// A number or flag that converts to and from its plain form. It starts at zero.
template <class T>
class Masked {
public:
    Masked(T value = {}) : key_(static_cast<Bits>(masking::nextKey())), masked_(mask(value)) {}

    Masked& operator=(T value) {
        masked_ = mask(value);
        return *this;
    }

    T get() const { return std::bit_cast<T>(static_cast<Bits>(masked_ ^ key_)); }
    operator T() const { return get(); }

    Masked& operator+=(T amount) { return *this = get() + amount; }
    Masked& operator-=(T amount) { return *this = get() - amount; }
    Masked& operator*=(T factor) { return *this = get() * factor; }
    Masked& operator++() { return *this += 1; }
    Masked& operator--() { return *this -= 1; }

private:
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                    std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint8_t>>;

    Bits mask(T value) const { return static_cast<Bits>(std::bit_cast<Bits>(value) ^ key_); }

    Bits key_;
    Bits masked_;
};

using MaskedInt = Masked<int>;
using MaskedLong = Masked<Long>;
using MaskedFloat = Masked<float>;
using MaskedBool = Masked<bool>;

/// A masked text. It starts absent, which reads as "" but equals no text, not even the empty one.
class MaskedString {
public:
    MaskedString() = default;
    MaskedString(std::string_view text);
    MaskedString(const std::string& text) : MaskedString(std::string_view(text)) {}
    MaskedString(const char* text) : MaskedString(std::string_view(text)) {}

    bool absent() const { return absent_; }
    std::string get() const;

    /// Comparing allocates nothing, so the rules may look items up by name freely.
    bool operator==(std::string_view text) const {
        return !absent_ && text.size() == masked_.size() && matches(text);
    }
    bool operator==(const std::string& text) const { return *this == std::string_view(text); }
    bool operator==(const char* text) const { return *this == std::string_view(text); }
    bool operator==(const MaskedString& other) const;

private:
    char keyByte(std::size_t index) const { return static_cast<char>(key_ >> (index % 8 * 8)); }
    bool matches(std::string_view text) const;

    std::string masked_;
    std::uint64_t key_ = 0;
    bool absent_ = true;
};

} // namespace morvane
