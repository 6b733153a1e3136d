#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/ray.h"

#include <limits>
#include <optional>

namespace plat {

class scene_object;

// A box in its object's frame (moved, turned and scaled with it) that rays can hit.
// A trigger answers only rays cast at it alone; the scene's ray casts pass through it.
class box_collider : public copyable_component<box_collider> {
public:
    vec3 center{0.0f};
    vec3 size{1.0f};
    bool is_trigger = false;

    // The first point where the ray enters the box within `max_distance`; none when the
    // ray starts inside, the collider is off or its object inactive.
    std::optional<raycast_hit> raycast(const ray& r,
                                       float max_distance = std::numeric_limits<float>::infinity()) const;
};

// Colliders come and go at run time. Adding gives the object a box collider (its
// previous one, switched on again, when it had one) with the default centre and size;
// removing takes it out of every ray cast at once and leaves it off on the object.
box_collider& add_box_collider(scene_object& object);
void remove_box_collider(scene_object& object);

}  // namespace plat
