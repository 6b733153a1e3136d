/*
 * Reads the direction from the transform at each call, so turning the object turns the light.
 */
#include "platform/render/light.h"

#include "platform/core/transform.h"

namespace plat {

vec3 light::direction() const { return transform().forward(); }

}  // namespace plat
