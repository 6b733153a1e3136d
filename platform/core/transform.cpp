/*
 * Derives world placement by recursing up the parents to a root, and turns world values back into
 * local ones; nothing is cached, so a moved parent shows at once.
 */
#include "platform/core/transform.h"

#include "platform/core/scene_object.h"

namespace plat {

const transform* transform::parent() const {
    const scene_object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

mat4 transform::local_to_world() const {
    const transform* p = parent();
    // The local matrix stands on the right, so it applies to a point first and the parents' after
    // it.
    return p ? p->local_to_world() * local_matrix() : local_matrix();
}

mat4 transform::world_to_local() const { return glm::inverse(local_to_world()); }

vec3 transform::position() const {
    const transform* p = parent();
    return p ? p->transform_point(local_position_) : local_position_;
}

quat transform::rotation() const {
    const transform* p = parent();
    return p ? p->rotation() * local_rotation_ : local_rotation_;
}

vec3 transform::lossy_scale() const {
    const transform* p = parent();
    return p ? p->lossy_scale() * local_scale_ : local_scale_;
}

void transform::set_position(vec3 p) {
    const transform* up_chain = parent();
    // With a parent at (10, 0, 0) scaled by 2, world (12, 0, 0) is stored as local (1, 0, 0).
    local_position_ = up_chain ? up_chain->inverse_transform_point(p) : p;
}

void transform::set_rotation(quat r) {
    const transform* up_chain = parent();
    set_local_rotation(up_chain ? glm::inverse(up_chain->rotation()) * r : r);
}

vec3 transform::transform_point(vec3 local_point) const {
    return vec3(local_to_world() * vec4(local_point, 1.0f));
}

vec3 transform::inverse_transform_point(vec3 world_point) const {
    return vec3(world_to_local() * vec4(world_point, 1.0f));
}

// The owner is left alone, so the copy takes the same placement relative to its own parent.
void transform::copy_local(const transform& other) {
    local_position_ = other.local_position_;
    local_rotation_ = other.local_rotation_;
    local_scale_ = other.local_scale_;
}

}  // namespace plat
