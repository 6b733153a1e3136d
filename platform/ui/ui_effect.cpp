/*
 * Eases scale, and alpha where there is a canvas_group, by the time since restart(), which shows
 * the starting state at once.
 */
#include "platform/ui/ui_effect.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"

#include <algorithm>

namespace plat {

void ui_effect::restart() {
    elapsed_ = 0.0f;
    show_at(0.0f);
}

void ui_effect::update() {
    if (!playing()) return;
    elapsed_ += engine().time().unscaled_delta_time();
    show_at(duration > 0.0f ? std::min(elapsed_ / duration, 1.0f) : 1.0f);
}

void ui_effect::show_at(float t) {
    // Smoothstep, slow at both ends: t of 0.25 gives about 0.156, 0.5 gives 0.5.
    const float eased = t * t * (3.0f - 2.0f * t);
    transform().set_local_scale(glm::mix(from_scale, to_scale, eased));
    if (auto* group = object().get_component<canvas_group>()) {
        group->set_alpha(from_alpha + (to_alpha - from_alpha) * eased);
    }
}

}  // namespace plat
