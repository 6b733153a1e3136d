/*
 * Expands a 32-bit seed into four words of state and derives integers and floats from one stream
 * of 32-bit draws. Since all callers of an instance share that stream, an added or dropped draw
 * shifts every later result.
 */
#include "platform/core/random.h"

namespace plat {

namespace {

// Advances `x` as well as returning a mixed value, so successive calls give different words.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must lie in 1 to 31: a shift by 32 is undefined.
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void random::seed(std::int32_t seed_value) {
    // Going through uint32_t avoids sign extension: seed -1 becomes 0xFFFFFFFF, not 64 set bits.
    std::uint64_t x = static_cast<std::uint32_t>(seed_value);
    const std::uint64_t a = splitmix64(x);
    const std::uint64_t b = splitmix64(x);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
    // xoshiro must not start from all zeros; splitmix64 makes that practically
    // impossible, but keep the generator valid whatever the seed.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t random::next_u32() {
    const std::uint32_t result = rotl(state_[1] * 5u, 7) * 9u;
    // Taken before `state_[1]` changes below; the order of these updates defines the sequence.
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    return result;
}

std::int32_t random::range(std::int32_t min, std::int32_t max_exclusive) {
    // An empty range uses up no draw, while any other range uses exactly one.
    if (max_exclusive <= min) return min;
    // Widened first, because a span such as INT32_MIN to INT32_MAX overflows 32 bits signed.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
    // Scales the draw to the span without a division: for span 6, a draw of 0x80000000 gives
    // offset 3, and the largest draw gives 5.
    const std::uint64_t offset = (static_cast<std::uint64_t>(next_u32()) * span) >> 32;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) +
                                     static_cast<std::int64_t>(offset));
}

float random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0 itself.
    return static_cast<float>(next_u32() >> 8) * (1.0f / 16777215.0f);
}

float random::range(float min, float max) { return min + (max - min) * value(); }

// Starts from a fixed seed, so its sequence repeats in each run until someone reseeds it.
random& random::app() {
    static random instance{static_cast<std::int32_t>(0x4F524D47)};
    return instance;
}

}  // namespace plat
