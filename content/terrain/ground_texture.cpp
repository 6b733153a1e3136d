/*
 * Paints the terrain's ground picture pixel by pixel, blending grass, dirt and rock in that order,
 * so that rock covers whatever lies beneath it on steep ground.
 */
#include "content/terrain/ground_texture.h"

#include "content/terrain/value_noise.h"

#include <algorithm>

namespace content {

namespace {

rgba mix(rgba a, rgba b, float t) {
    // Clamping lets callers pass unbounded weights and keeps each channel between its two inputs.
    t = std::clamp(t, 0.0f, 1.0f);
    const auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(float(x) + (float(y) - float(x)) * t);
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

}  // namespace

image ground_texture(const battlefield_look& look, const plat::height_field& heights) {
    image img(ground_pixels, ground_pixels);
    for (int py = 0; py < ground_pixels; ++py) {
        for (int px = 0; px < ground_pixels; ++px) {
            // Row 0 is the top of the picture, the far edge of the terrain (v = 1).
            const float x = heights.width * (float(px) + 0.5f) / ground_pixels;
            const float z = heights.length * (1.0f - (float(py) + 0.5f) / ground_pixels);
            const float patch = fractal_noise(x / 40.0f, z / 40.0f, look.seed + 11, 4);
            rgba c = mix(look.grass, look.grass_alt, 0.5f + patch);
            const float earth = fractal_noise(x / 25.0f, z / 25.0f, look.seed + 13, 3);
            // Dirt begins at a noise value of 0.35 and is complete at 0.6.
            c = mix(c, look.dirt, (earth - 0.35f) * 4.0f);
            // Zero on level ground. Rock begins at 0.08, a tilt of about 23 degrees, and is
            // complete at 0.18, about 35 degrees.
            const float slope = 1.0f - heights.normal_at(x, z).y;
            c = mix(c, look.rock, (slope - 0.08f) * 10.0f);
            const float grain = 0.06f * value_noise(x * 1.7f, z * 1.7f, look.seed + 17);
            img.set(px, py, shade(c, 1.0f + grain));
        }
    }
    return img;
}

}  // namespace content
