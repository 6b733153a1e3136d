/*
 * Stateless arithmetic for camera moves: the caller keeps the eased fraction, feeds it back each
 * frame and blends points and angles by it.
 */
#include "battle/control/flow/intro_motion.h"

#include <algorithm>
#include <cmath>

namespace control {

namespace {

// Below this angle between the two points the arc is a straight line.
constexpr float straight_below = 1e-5f;

}  // namespace

float chase_fraction(float tt, float dt, float elapsed, float rate) {
    // The cap lies above 1 because closing on 1 itself would never pass it.
    return tt + dt * (std::min(elapsed * rate, 1.01f) - tt);
}

plat::vec3 slerp_unclamped(plat::vec3 a, plat::vec3 b, float t) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la <= 0.0f || lb <= 0.0f) return a + (b - a) * t;
    const plat::vec3 ua = a / la;
    const plat::vec3 ub = b / lb;
    const float angulo = std::acos(std::clamp(glm::dot(ua, ub), -1.0f, 1.0f));
    const float seno = std::sin(angulo);
    // The sine also nears zero for opposite points, where the division below would blow up.
    if (angulo < straight_below || seno < straight_below) return a + (b - a) * t;
    const plat::vec3 direccion =
        (std::sin((1.0f - t) * angulo) * ua + std::sin(t * angulo) * ub) / seno;
    return direccion * (la + (lb - la) * t);
}

float lerp_angle(float a, float b, float t) {
    // From 350 to 10 the difference is -340, which becomes 20, so halfway gives 360.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return a + d * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace control
