/*
 * Passes a starting touch on to selectable before the press handlers, and runs either set of
 * handlers only while interactable.
 */
#include "platform/ui/button.h"

#include "platform/core/scene_object.h"

namespace plat {

void button::remove_all_listeners() {
    clicked_.remove_all();
    pressed_.remove_all();
}

void button::pointer_down(const pointer_event& e) {
    selectable::pointer_down(e);
    if (interactable()) pressed_.call(object());
}

void button::click(const pointer_event&) {
    if (interactable()) clicked_.call(object());
}

}  // namespace plat
