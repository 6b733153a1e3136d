/*
 * Derives the tint of the widget's own graphic from the pressed flag and interactable(), working
 * it out afresh whenever either changes.
 */
#include "platform/ui/selectable.h"

#include "platform/core/scene_object.h"
#include "platform/ui/graphic.h"

namespace plat {

namespace {

constexpr vec4 normal_tint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 pressed_tint{0.78f, 0.78f, 0.78f, 1.0f};
constexpr vec4 disabled_tint{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

void selectable::pointer_down(const pointer_event&) {
    pressed_ = true;
    refresh_tint();
}

void selectable::pointer_up(const pointer_event&) {
    pressed_ = false;
    refresh_tint();
}

void selectable::refresh_tint() {
    graphic* g = object().get_component<graphic>();
    if (!g) return;
    // Not interactable wins over pressed, so a widget disabled in mid-press greys at once.
    g->set_tint(!interactable() ? disabled_tint : pressed_ ? pressed_tint : normal_tint);
}

}  // namespace plat
