#include "platform/render/frustum.h"

#include <glm/gtc/matrix_access.hpp>

namespace plat {

namespace {

plane normalised(vec4 p) {
    const float length = glm::length(vec3(p));
    return {vec3(p) / length, p.w / length};
}

}  // namespace

frustum_planes planes_of(const mat4& view_projection) {
    // Each plane is the last row of the matrix plus or minus another row.
    const vec4 x = glm::row(view_projection, 0);
    const vec4 y = glm::row(view_projection, 1);
    const vec4 z = glm::row(view_projection, 2);
    const vec4 w = glm::row(view_projection, 3);
    return {normalised(w + x), normalised(w - x), normalised(w + y),
            normalised(w - y), normalised(w + z), normalised(w - z)};
}

bool bounds_in_frustum(const frustum_planes& planes, const bounds& box) {
    for (const plane& p : planes) {
        // The corner furthest along the normal decides.
        const float reach = glm::dot(glm::abs(p.normal), box.extents);
        if (p.signed_distance(box.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace plat
