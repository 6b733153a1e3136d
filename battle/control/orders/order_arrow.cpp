/*
 * Computes an order arrow's points and writes them to two line strips. The body is sampled along a
 * curve and each sample is then set to the ground's height, so the curve decides only x and z.
 */
#include "battle/control/orders/order_arrow.h"

#include <array>

#include "platform/render/line_strip.h"

namespace control {

namespace {

plat::vec3 on_ground(plat::vec3 p, const ground_at& suelo) { return {p.x, suelo(p.x, p.z) + arrow_lift, p.z}; }

plat::vec3 toward(plat::vec3 desde, plat::vec3 hacia) {
    const plat::vec3 d = hacia - desde;
    const float n = glm::length(d);
    // Coinciding points give a zero vector instead of a division by zero.
    return n > 0.0f ? d / n : plat::vec3(0.0f);
}

// The quadratic curve through its middle control point, at v in [0, 1].
plat::vec3 quadratic(plat::vec3 a, plat::vec3 medio, plat::vec3 b, float v) {
    const float w = 1.0f - v;
    return w * w * a + 2.0f * v * w * medio + v * v * b;
}

}  // namespace

void DrawQuadraticBezierCurve(plat::vec3 p1, plat::vec3 p3, plat::vec3 p4, const ground_at& suelo,
                              plat::line_strip& body, plat::line_strip& head) {
    const float n = glm::length(p3 - p1);
    // For a target 10 units away the body ends at 7 and the head at 9.
    const plat::vec3 fin = p1 + (n - 3.0f) * toward(p1, p3);
    const plat::vec3 punta = p1 + (n - 1.0f) * toward(p1, p4);
    const plat::vec3 medio{(p1.x + fin.x) / 2.0f, p1.y, (p1.z + fin.z) / 2.0f};
    std::array<plat::vec3, arrow_body_points> cuerpo;
    for (int k = 0; k < arrow_body_points; ++k) {
        const float v = static_cast<float>(k) / static_cast<float>(arrow_body_points - 1);
        cuerpo[k] = on_ground(quadratic(p1, medio, fin, v), suelo);
    }
    body.set_points(cuerpo);
    // The head starts on the body's last point, so the two strips meet without a gap.
    const std::array<plat::vec3, 2> cabeza{cuerpo.back(), on_ground(punta, suelo)};
    head.set_points(cabeza);
}

}  // namespace control
