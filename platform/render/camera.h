#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/frustum.h"
#include "platform/render/ray.h"
#include "platform/render/texture.h"

#include <cstdint>
#include <memory>

namespace plat {

class engine;

enum class clear_mode {
    color,  // the background colour and depth
    depth,  // depth only: draws over the cameras before it
};

// A perspective view from its object's placement, looking along the object's +z: the
// battle camera, menu and preview cameras, icon captures. Screen points are in pixels
// from the bottom left of the screen (or of the target texture); viewport points run 0
// to 1 across it; both carry in z the depth along the camera's forward axis.
class camera : public copyable_component<camera> {
public:
    float field_of_view = 60.0f;  // vertical, degrees
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    std::uint32_t culling_mask = 0xffffffffu;  // bit n draws layer n
    float depth = 0.0f;                        // cameras draw from the lowest depth up
    clear_mode clear = clear_mode::color;
    vec4 background{0.19f, 0.30f, 0.47f, 1.0f};
    // Draws into this texture instead of the screen.
    std::shared_ptr<texture> target_texture;
    // The camera the game means by "the main camera".
    bool is_main = false;

    // The first enabled main camera of an active object, in the loaded scenes.
    static camera* main(const plat::engine& e);

    // Pixel size of what it draws into: the target texture, or the screen.
    int pixel_width() const;
    int pixel_height() const;
    float aspect() const;

    mat4 view_matrix() const;
    mat4 projection_matrix() const { return projection_matrix(aspect()); }
    mat4 projection_matrix(float aspect) const;
    mat4 view_projection() const { return projection_matrix() * view_matrix(); }
    bool draws_layer(int layer) const;

    // The ray from the near plane through a screen point (its z is not used).
    ray screen_point_to_ray(vec3 screen_point) const;
    vec3 world_to_viewport_point(vec3 world) const;
    vec3 world_to_screen_point(vec3 world) const;
    vec3 viewport_to_screen_point(vec3 viewport) const;
    vec3 screen_to_viewport_point(vec3 screen) const;
    frustum_planes planes() const { return planes_of(view_projection()); }
};

}  // namespace plat
