#pragma once

#include <functional>

#include "platform/core/math.h"

namespace plat {
class line_strip;
}

// An order arrow laid on the ground: a body of 20 points from the leader to 3 units short
// of the target, following the ground, and a head of 2 points to 1 unit short.
namespace control {

inline constexpr int arrow_body_points = 20;
inline constexpr float arrow_lift = 0.27f;  // over the ground: 0.07 + 0.2

using ground_at = std::function<float(float x, float z)>;

// The arrow from p1 toward p3; the head points toward p4 (every caller passes p3).
void DrawQuadraticBezierCurve(plat::vec3 p1, plat::vec3 p3, plat::vec3 p4, const ground_at& suelo,
                              plat::line_strip& body, plat::line_strip& head);

}  // namespace control
