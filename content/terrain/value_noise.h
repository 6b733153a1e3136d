#pragma once

#include <cstdint>

namespace content {

// Smooth pseudo-random values over the plane, the same for a seed on every build: lattice
// values eased between, summed over octaves of halving size. Results lie in [-1, 1].
float value_noise(float x, float y, std::uint32_t seed);
float fractal_noise(float x, float y, std::uint32_t seed, int octaves);

}  // namespace content
