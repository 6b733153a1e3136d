#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"

// The menus' pop-ins. Each runs for half a second of frame time clamped to 0.1 s a frame,
// easing by a step worked out once from the first frame, then sets its final value.
namespace menu_motion {

// Shows the object at half its scale and grows it back to its scale.
plat::routine pop_in(plat::component& dueno, plat::handle<plat::scene_object> objeto);
// Shows the object 75 x `auypm` above its place and lowers it into place, faster with a
// larger `divisor`.
plat::routine slide_down(plat::component& dueno, plat::handle<plat::scene_object> objeto, float divisor,
                         float auypm);

}  // namespace menu_motion
