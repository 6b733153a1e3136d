/*
 * Turns a line into triangles by setting a left and a right vertex at each point and joining
 * neighbouring pairs with two triangles each.
 */
#include "platform/render/line_ribbon.h"

#include <cstddef>

namespace plat {

namespace {

// Spans both neighbours at inner points and one segment at the ends. Its length is left as is,
// since side_at rescales.
vec3 tangent_at(std::span<const vec3> points, std::size_t i) {
    const vec3 before = points[i > 0 ? i - 1 : i];
    const vec3 after = points[i + 1 < points.size() ? i + 1 : i];
    return after - before;
}

// The half-width offset across the line at a point; zero where the line or the facing
// direction gives no side.
vec3 side_at(vec3 tangent, vec3 facing, float half_width) {
    const vec3 side = glm::cross(tangent, facing);
    const float length = glm::length(side);
    return length > 0.0f ? side * (half_width / length) : vec3(0.0f);
}

}  // namespace

std::vector<ribbon_vertex> build_ribbon(std::span<const vec3> points, const ribbon_style& style,
                                        const std::vector<vec3>& facing) {
    std::vector<ribbon_vertex> triangles;
    // At least two points also keep n - 1 below from being zero.
    if (points.size() < 2 || facing.size() != points.size()) return triangles;
    const std::size_t n = points.size();
    std::vector<ribbon_vertex> left(n);
    std::vector<ribbon_vertex> right(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Blends by index, not by distance: 3 points give 0, 0.5 and 1 however they are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float width = glm::mix(style.start_width, style.end_width, t);
        const vec4 color = glm::mix(style.start_color, style.end_color, t);
        const vec3 side = side_at(tangent_at(points, i), facing[i], width * 0.5f);
        left[i] = {points[i] - side, color};
        right[i] = {points[i] + side, color};
    }
    // Six vertices for each gap: 3 points make 12.
    triangles.reserve((n - 1) * 6);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        triangles.insert(triangles.end(), {left[i], left[i + 1], right[i + 1]});
        triangles.insert(triangles.end(), {left[i], right[i + 1], right[i]});
    }
    return triangles;
}

}  // namespace plat
