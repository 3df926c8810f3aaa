// The float steps of the rules. A rate is applied by converting an amount to a 32-bit float, computing in
// floats and truncating back, so amounts above 2^24 lose their low digits, and 100 * 1.05f is 104.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace morvane {

/// Every stat, amount and count of the game.
using Long = std::int64_t;

/// The nearest 32-bit float.
template <class Number>
constexpr float f32(const Number& value) {
    return static_cast<float>(value);
}

/// The nearest double.
template <class Number>
constexpr double f64(const Number& value) {
    return static_cast<double>(value);
}

/// The one way back to an integer: toward zero. Infinity and NaN give the smallest integer, and a finite
/// value beyond the range saturates.
template <std::signed_integral Integer = Long, std::floating_point Real>
constexpr Integer truncated(Real value) {
    using Range = std::numeric_limits<Integer>;
    constexpr Real lowest = static_cast<Real>(Range::min());
    if (value >= lowest && value < -lowest) return static_cast<Integer>(value);
    const bool finiteAndHigh = value > 0 && value <= std::numeric_limits<Real>::max();
    return finiteAndHigh ? Range::max() : Range::min();
}

/// A held amount after a gain, or an amount of experience: it stops at the largest value rather than wrap
/// round to a debt. Only such additions saturate; the rules' own steps wrap.
constexpr Long heldPlus(Long held, Long gain) {
    Long sum = 0;
    if (!__builtin_add_overflow(held, gain, &sum)) return sum;
    return gain > 0 ? std::numeric_limits<Long>::max() : std::numeric_limits<Long>::min();
}

/// An amount times a rate, as one float step.
constexpr Long scaled(Long amount, float rate) {
    return truncated(f32(amount) * rate);
}

/// So many percent of an amount. The product is a whole number before it becomes a float.
constexpr Long percent(Long percentage, Long amount) {
    return scaled(percentage * amount, 0.01f);
}

} // namespace morvane
