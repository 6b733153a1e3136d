#pragma once

#include <cstdint>

namespace plat {

// A seedable generator of our own (xoshiro128** seeded through splitmix64), so the same
// seed gives the same sequence on every compiler and standard library. Never use the
// std:: distributions where a sequence must repeat: their mappings differ between libraries.
class random {
public:
    explicit random(std::int32_t seed_value = 0) { seed(seed_value); }

    // Resets the whole state from a 32-bit seed.
    void seed(std::int32_t seed_value);

    // Integer in [min, max_exclusive); min when the range is empty.
    std::int32_t range(std::int32_t min, std::int32_t max_exclusive);
    // Float in [min, max], both ends reachable.
    float range(float min, float max);
    // Float in [0, 1], both ends reachable.
    float value();

    std::uint32_t next_u32();

    // The instance the app shares for presentation and menus. The battle keeps its own.
    static random& app();

private:
    std::uint32_t state_[4]{};
};

}  // namespace plat
