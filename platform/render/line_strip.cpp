/*
 * Stores a strip's points and gives them, and the box around them, in world space for culling and
 * ribbon building.
 */
#include "platform/render/line_strip.h"

#include "platform/core/log.h"
#include "platform/core/transform.h"

#include <string>

namespace plat {

void line_strip::set_point(std::size_t index, vec3 p) {
    if (index >= points_.size()) {
        log_warning("line strip: point " + std::to_string(index) + " is beyond its " +
                    std::to_string(points_.size()) + " points");
        return;
    }
    points_[index] = p;
}

vec3 line_strip::point(std::size_t index) const {
    return index < points_.size() ? points_[index] : vec3(0.0f);
}

std::vector<vec3> line_strip::world_points() const {
    // World-space points ignore the object's transform entirely.
    if (use_world_space) return points_;
    const mat4 to_world = transform().local_to_world();
    std::vector<vec3> world;
    world.reserve(points_.size());
    // The 1 in w lets the matrix's translation apply.
    for (const vec3& p : points_) world.push_back(vec3(to_world * vec4(p, 1.0f)));
    return world;
}

plat::bounds line_strip::world_bounds() const {
    const std::vector<vec3> world = world_points();
    // An empty strip still has a place: a box of no size at its object.
    if (world.empty()) return {transform().position(), vec3(0.0f)};
    plat::bounds b{world.front(), vec3(0.0f)};
    for (const vec3& p : world) b.encapsulate(p);
    // The ribbon reaches half its width beyond the points, on an axis not known here, so every
    // axis grows: widths 1 and 3 add 1.5.
    b.extents += vec3(std::max(start_width, end_width) * 0.5f);
    return b;
}

std::unique_ptr<component> line_strip::clone() const { return std::make_unique<line_strip>(*this); }

}  // namespace plat
