#include "platform/render/bounds.h"

#include <cmath>

namespace plat {

bool bounds::contains(vec3 point) const {
    const vec3 lo = min();
    const vec3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
}

void bounds::encapsulate(vec3 point) {
    *this = from_min_max(glm::min(min(), point), glm::max(max(), point));
}

bounds transformed(const bounds& local, const mat4& local_to_world) {
    // The extents of a turned box are the absolute matrix times the local extents.
    const vec3 center = vec3(local_to_world * vec4(local.center, 1.0f));
    vec3 extents(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const vec3 column = vec3(local_to_world[axis]);
        extents += glm::abs(column) * local.extents[axis];
    }
    return {center, extents};
}

}  // namespace plat
