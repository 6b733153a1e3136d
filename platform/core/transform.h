#pragma once

#include "platform/core/math.h"

namespace plat {

class engine;
class scene_object;

// Placement of a scene object relative to its parent; the world values are derived
// through the chain of parents on each call.
class transform {
public:
    vec3 local_position() const { return local_position_; }
    quat local_rotation() const { return local_rotation_; }
    vec3 local_scale() const { return local_scale_; }
    void set_local_position(vec3 p) { local_position_ = p; }
    void set_local_rotation(quat r) { local_rotation_ = glm::normalize(r); }
    void set_local_scale(vec3 s) { local_scale_ = s; }

    vec3 position() const;
    quat rotation() const;
    // Scale in the world, exact without rotations in the chain, approximate with them.
    vec3 lossy_scale() const;
    void set_position(vec3 p);
    void set_rotation(quat r);

    vec3 forward() const { return rotation() * world_forward; }
    vec3 right() const { return rotation() * world_right; }
    vec3 up() const { return rotation() * world_up; }

    mat4 local_matrix() const { return trs(local_position_, local_rotation_, local_scale_); }
    mat4 local_to_world() const;
    mat4 world_to_local() const;
    vec3 transform_point(vec3 local_point) const;
    vec3 inverse_transform_point(vec3 world_point) const;

    scene_object& object() const { return owner_; }

private:
    friend class scene_object;
    friend class engine;
    explicit transform(scene_object& owner) : owner_(owner) {}
    transform(const transform&) = delete;
    transform& operator=(const transform&) = delete;
    const transform* parent() const;
    void copy_local(const transform& other);

    scene_object& owner_;
    vec3 local_position_{0.0f, 0.0f, 0.0f};
    quat local_rotation_ = identity_rotation();
    vec3 local_scale_{1.0f, 1.0f, 1.0f};
};

}  // namespace plat
