/*
 * Scales the direct children of its object at every update by a growth factor times a sine wave,
 * both driven by the fire's age.
 */
#include "content/templates/flame_flicker.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// A gap between two updates longer than this means the fire was hidden in between.
constexpr float hidden_gap_seconds = 0.2f;

}  // namespace

void flame_flicker::update() {
    const float now = engine().time().time();
    // A negative mark, set on activation, or a long gap restarts the growth.
    if (last_seen_ < 0.0f || now - last_seen_ > hidden_gap_seconds) age_ = 0.0f;
    last_seen_ = now;
    age_ += engine().time().delta_time();
    const float grown = std::min(1.0f, age_ / growth_seconds);
    plat::scene_object& o = object();
    for (std::size_t i = 0; i < o.child_count(); ++i) {
        // Speed and offset differ per child, so the tongues do not pulse in step.
        const float phase = age_ * (9.0f + 2.3f * float(i)) + 1.7f * float(i);
        const float width = grown * (1.0f + 0.15f * std::sin(phase));
        const float height = grown * (1.0f + 0.25f * std::sin(phase * 1.3f + 0.5f));
        o.child(i).transform().set_local_scale({width, height, width});
    }
}

}  // namespace content
