#pragma once

#include "platform/core/math.h"
#include "platform/render/renderer.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace plat {

// Which way a line strip's ribbon faces: the camera, or its object's local z axis (an
// object turned a quarter turn about x then lays the ribbon flat on the ground).
enum class line_alignment { view, transform_z };

// A ribbon through a list of points, its width and colour blended from start to end:
// limits lines, selection circles and order arrows. Material slot 0 draws it.
class line_strip : public renderer {
public:
    line_strip() = default;
    line_strip(const line_strip&) = default;

    std::size_t point_count() const { return points_.size(); }
    // New points are at the origin; 0 empties the strip.
    void set_point_count(std::size_t count) { points_.resize(count, vec3(0.0f)); }
    // Index beyond the count: ignored with a log line (point reads the origin).
    void set_point(std::size_t index, vec3 p);
    vec3 point(std::size_t index) const;
    void set_points(std::span<const vec3> points) { points_.assign(points.begin(), points.end()); }
    std::span<const vec3> points() const { return points_; }

    float start_width = 1.0f;
    float end_width = 1.0f;
    vec4 start_color{1.0f};
    vec4 end_color{1.0f};
    // World positions, or positions in the object's local frame.
    bool use_world_space = true;
    line_alignment alignment = line_alignment::view;

    // The points in the world.
    std::vector<vec3> world_points() const;

    plat::bounds world_bounds() const override;
    std::unique_ptr<component> clone() const override;

private:
    std::vector<vec3> points_;
};

}  // namespace plat
