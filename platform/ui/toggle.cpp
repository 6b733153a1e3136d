/*
 * Flips a flag on a click and shows or hides the checkmark child to match, calling listeners last
 * so they find both updated.
 */
#include "platform/ui/toggle.h"

#include "platform/core/scene_object.h"

namespace plat {

void toggle::set_is_on(bool on) {
    if (on_ == on) return;
    on_ = on;
    show_checkmark();
    changed_.call(on_);
}

void toggle::click(const pointer_event&) {
    if (interactable()) set_is_on(!on_);
}

void toggle::awake() {
    selectable::awake();
    show_checkmark();
}

void toggle::show_checkmark() {
    if (scene_object* mark = object().find_child(checkmark_path)) mark->set_active(on_);
}

}  // namespace plat
