#pragma once

#include "platform/core/math.h"

// How the intro's camera moves between two poses, frame by frame.
namespace control {

// The flights' eased fraction: each frame it closes on min(elapsed * rate, 1.01) by `dt` of
// the remaining gap, a lag of about one second, so a flight is over once it passes 1.
float chase_fraction(float tt, float dt, float elapsed, float rate);

// Spherical interpolation of two points as seen from the origin, their lengths blended
// linearly; t is not clamped, so the eased fraction's overshoot carries a little past `b`.
plat::vec3 slerp_unclamped(plat::vec3 a, plat::vec3 b, float t);

// From angle `a` to `b` (degrees) the shorter way round, t clamped to [0, 1].
float lerp_angle(float a, float b, float t);

// The camera's rotation for a pitch and a yaw in degrees.
inline plat::quat camera_rotation(float pitch, float yaw) {
    return plat::euler_degrees({pitch, yaw, 0.0f});
}

}  // namespace control
