/*
 * Finds the main camera and converts points between world, viewport and screen space. The
 * conversions share view_projection() and the pixel size of the target texture or screen, so a
 * change of target changes the aspect and the results together.
 */
#include "platform/render/camera.h"

#include "platform/core/transform.h"
#include "platform/render/scene_walk.h"
#include "platform/render/screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace plat {

camera* camera::main(const plat::engine& e) {
    for (camera* c : active_components<camera>(e)) {
        if (c->is_main) return c;
    }
    return nullptr;
}

int camera::pixel_width() const { return target_texture ? target_texture->width() : screen::width(); }

int camera::pixel_height() const {
    return target_texture ? target_texture->height() : screen::height();
}

float camera::aspect() const {
    const int h = pixel_height();
    // A target of zero height gives 1, which avoids a division by zero.
    return h > 0 ? static_cast<float>(pixel_width()) / static_cast<float>(h) : 1.0f;
}

mat4 camera::view_matrix() const {
    // The camera's placement without its scale.
    return glm::inverse(trs(transform().position(), transform().rotation(), vec3(1.0f)));
}

mat4 camera::projection_matrix(float aspect) const {
    // Left-handed: the camera looks along +z, as the world's forward.
    return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
}

bool camera::draws_layer(int layer) const {
    // The range is tested first because shifting a 32-bit mask by a negative amount or by 32 or
    // more is undefined. With mask 5 (binary 101), layers 0 and 2 are drawn and layer 1 is not.
    return layer >= 0 && layer < 32 && (culling_mask >> layer & 1u) != 0;
}

ray camera::screen_point_to_ray(vec3 screen_point) const {
    const vec3 v = screen_to_viewport_point(screen_point);
    // Maps 0..1 to -1..1, so a viewport x of 0.25 becomes -0.5.
    const vec2 ndc = vec2(v) * 2.0f - 1.0f;
    const mat4 to_world = glm::inverse(view_projection());
    // Depth -1 is the near plane and 1 the far plane, matching the NO projection. Both points need
    // the division by w below before they are positions in the world.
    vec4 near_point = to_world * vec4(ndc, -1.0f, 1.0f);
    vec4 far_point = to_world * vec4(ndc, 1.0f, 1.0f);
    near_point /= near_point.w;
    far_point /= far_point.w;
    return {vec3(near_point), glm::normalize(vec3(far_point - near_point))};
}

vec3 camera::world_to_viewport_point(vec3 world) const {
    const vec4 clip = view_projection() * vec4(world, 1.0f);
    const vec2 ndc = vec2(clip) / clip.w;
    // Taken from view space because clip depth is not linear in distance. It is negative for a
    // point behind the camera, whose x and y then come out mirrored.
    const float depth = (view_matrix() * vec4(world, 1.0f)).z;
    return {(ndc + 1.0f) * 0.5f, depth};
}

vec3 camera::world_to_screen_point(vec3 world) const {
    return viewport_to_screen_point(world_to_viewport_point(world));
}

vec3 camera::viewport_to_screen_point(vec3 viewport) const {
    return {viewport.x * pixel_width(), viewport.y * pixel_height(), viewport.z};
}

vec3 camera::screen_to_viewport_point(vec3 screen) const {
    const float w = static_cast<float>(pixel_width());
    const float h = static_cast<float>(pixel_height());
    return {w > 0.0f ? screen.x / w : 0.0f, h > 0.0f ? screen.y / h : 0.0f, screen.z};
}

}  // namespace plat
