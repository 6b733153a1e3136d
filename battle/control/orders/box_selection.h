#pragma once

#include "platform/render/bounds.h"
#include "platform/render/camera.h"

namespace control {

// The viewport box between two screen points: x and y span the points' viewport
// coordinates, the depth spans the camera's near to far plane. The frame step selects the
// local player's soldiers whose viewport points lie inside it.
plat::bounds GetViewportBounds(const plat::camera& camera, plat::vec3 punto1, plat::vec3 punto2);

}  // namespace control
