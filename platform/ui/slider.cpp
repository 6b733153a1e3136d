/*
 * Turns pointer positions into a value between min_ and max_ and mirrors it in the anchors of two
 * child objects. Presses and drags go through follow() to set_value(), the same path game code
 * uses, which clamps, places the parts and calls the listeners last.
 */
#include "platform/ui/slider.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace plat {

void slider::set_value(float value) {
    // Clamping would let NaN through, and since NaN equals nothing, the change test below would
    // not stop it either.
    if (std::isnan(value)) {
        log_warning("slider \"" + object().name() + "\": refused a value that is not a number");
        return;
    }
    const float clamped = std::clamp(value, min_, max_);
    if (clamped == value_) return;
    value_ = clamped;
    place_parts();
    changed_.call(value_);
}

bool slider::set_range(float min, float max) {
    // A strictly smaller minimum keeps normalized_value() from dividing by zero.
    if (!std::isfinite(min) || !std::isfinite(max) || !(min < max)) {
        log_warning("slider \"" + object().name() + "\": refused the range " + std::to_string(min) +
                    " to " + std::to_string(max));
        return false;
    }
    min_ = min;
    max_ = max;
    set_value(value_);
    // set_value() returns early when the value still fits, yet its place has moved: 5 stands at
    // 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    place_parts();
    return true;
}

float slider::normalized_value() const { return (value_ - min_) / (max_ - min_); }

void slider::awake() {
    selectable::awake();
    place_parts();
}

void slider::pointer_down(const pointer_event& e) {
    selectable::pointer_down(e);
    follow(e);
}

void slider::drag(const pointer_event& e) { follow(e); }

void slider::follow(const pointer_event& e) {
    if (!interactable()) return;
    const auto* rt = object().get_component<rect_transform>();
    if (!rt) return;
    const ui_rect r = rt->rect();
    if (r.size().x <= 0.0f) return;
    const vec3 local = transform().inverse_transform_point(vec3(e.position, 0.0f));
    // Measured from the rectangle's left edge, not its origin: with x from -100 to 100, a local x
    // of 50 gives 0.75.
    const float t = std::clamp((local.x - r.min.x) / r.size().x, 0.0f, 1.0f);
    set_value(min_ + (max_ - min_) * t);
}

void slider::place_parts() {
    const float t = normalized_value();
    if (scene_object* fill = object().find_child(fill_path)) {
        if (auto* rt = fill->get_component<rect_transform>()) rt->set_anchors({0.0f, 0.0f}, {t, 1.0f});
    }
    if (scene_object* handle = object().find_child(handle_path)) {
        if (auto* rt = handle->get_component<rect_transform>()) rt->set_anchors({t, 0.0f}, {t, 1.0f});
    }
}

}  // namespace plat
