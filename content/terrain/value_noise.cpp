/*
 * Hashes the integer corners of a grid cell with the seed, then blends the four corner values by
 * the point's eased position in the cell. The fractal form adds several such layers, each at
 * double the frequency and half the weight of the one before. No state is kept, so equal arguments
 * repeat the same result.
 */
#include "content/terrain/value_noise.h"

#include <cmath>

namespace content {

namespace {

float lattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and large products hash the
    // same way everywhere.
    std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Only 24 bits are kept because a float holds them exactly; 0 maps to -1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x7FFFFF) - 1.0f;
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a crease.
float ease(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float value_noise(float x, float y, std::uint32_t seed) {
    // Floor rather than truncation keeps cells even across zero: x = -0.25 lies in cell -1 at
    // 0.75, which eases to 0.84375. The floor and its successor must fit in 32 bits.
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const float u = ease(x - fx), v = ease(y - fy);
    const float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    const float near_row = a + (b - a) * u;
    const float far_row = c + (d - c) * u;
    return near_row + (far_row - near_row) * v;
}

float fractal_noise(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f, scale = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave shifts the seed; otherwise all layers would share the same corner value at
        // the origin.
        sum += amplitude * value_noise(x * scale, y * scale, seed + static_cast<std::uint32_t>(i) * 101u);
        total += amplitude;
        amplitude *= 0.5f;
        scale *= 2.0f;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the range independent of their
    // number. At least one octave is needed, since none would give 0/0.
    return sum / total;
}

}  // namespace content
