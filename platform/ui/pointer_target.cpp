/*
 * Tells the subclass when interactability really changes, after storing it.
 */
#include "platform/ui/pointer_target.h"

namespace plat {

void pointer_target::set_interactable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    interactable_changed();
}

}  // namespace plat
