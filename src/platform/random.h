// The game's one source of chance. The number and the order of the draws are part of the rules.
#pragma once

#include <cstdint>

namespace morvane {

class Random {
public:
    virtual ~Random() = default;

    /// One draw from `low` up to but not including `high`; `low` when the range is empty.
    virtual int range(int low, int high) = 0;
    /// One draw from `low` to `high`, both included.
    virtual float range(float low, float high) = 0;

    /// One draw from 0 to 100, to hold against a chance in percent.
    float percentRoll() { return range(0.0f, 100.0f); }
};

/// A SplitMix64 generator: the same seed gives the same game on every machine.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    int range(int low, int high) override;
    float range(float low, float high) override;

private:
    std::uint32_t next();

    std::uint64_t state_;
};

} // namespace morvane
