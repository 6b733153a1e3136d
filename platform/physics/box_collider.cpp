/*
 * Tests a ray against a box by moving the ray into the object's frame and clipping it to the box's
 * three slabs one after another. It also adds and removes an object's collider, where removing
 * just disables the component so that adding can take it up again.
 */
#include "platform/physics/box_collider.h"

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plat {

namespace {

// Where a ray enters and leaves a slab, and which face it enters through.
struct box_span {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enter_axis = -1;
    float enter_sign = 0.0f;
};

bool clip_to_slab(box_span& span, int axis, float origin, float direction, float lo, float hi) {
    if (direction == 0.0f) return origin >= lo && origin <= hi;
    float t_lo = (lo - origin) / direction;
    float t_hi = (hi - origin) / direction;
    float sign = -1.0f;  // entering through the low face, whose normal points down the axis
    if (t_lo > t_hi) {
        std::swap(t_lo, t_hi);
        sign = 1.0f;
    }
    if (t_lo > span.enter) {
        span.enter = t_lo;
        span.enter_axis = axis;
        span.enter_sign = sign;
    }
    span.leave = std::min(span.leave, t_hi);
    return span.enter <= span.leave;
}

}  // namespace

std::optional<raycast_hit> box_collider::raycast(const ray& r, float max_distance) const {
    if (!enabled() || !object().active_in_hierarchy()) return std::nullopt;
    // In the object's frame the ray keeps its parameter: local point = M^-1 (o + t d).
    const mat4 to_local = transform().world_to_local();
    const vec3 origin = vec3(to_local * vec4(r.origin, 1.0f));
    // The 0 in w leaves out the translation. The direction is not normalised, so the parameter
    // found here holds for the world ray too.
    const vec3 direction = vec3(to_local * vec4(r.direction, 0.0f));
    const vec3 half = 0.5f * glm::abs(size);
    box_span span;
    for (int axis = 0; axis < 3; ++axis) {
        if (!clip_to_slab(span, axis, origin[axis], direction[axis], center[axis] - half[axis],
                          center[axis] + half[axis])) {
            return std::nullopt;
        }
    }
    // A box that the ray starts inside or has behind it is no hit. With a zero direction no face
    // is entered and enter_axis stays -1.
    if (span.enter_axis < 0 || !(span.enter >= 0.0f) || span.enter > max_distance) return std::nullopt;

    vec3 local_normal(0.0f);
    local_normal[span.enter_axis] = span.enter_sign;
    // This is the inverse transpose of local-to-world, which keeps the normal at right angles to
    // its face under uneven scale.
    const vec3 world_normal = glm::transpose(mat3(to_local)) * local_normal;
    raycast_hit hit;
    hit.distance = span.enter;
    hit.point = r.point_at(span.enter);
    hit.normal = glm::normalize(world_normal);
    hit.collider = this;
    return hit;
}

box_collider& add_box_collider(scene_object& object) {
    box_collider* c = object.get_component<box_collider>();
    if (!c) return object.add_component<box_collider>();
    // The component found may be one that remove_box_collider() disabled, still with its old
    // settings.
    c->center = vec3(0.0f);
    c->size = vec3(1.0f);
    c->is_trigger = false;
    c->set_enabled(true);
    return *c;
}

void remove_box_collider(scene_object& object) {
    if (auto* c = object.get_component<box_collider>()) c->set_enabled(false);
}

}  // namespace plat
