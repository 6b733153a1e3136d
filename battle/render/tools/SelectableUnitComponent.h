#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace tools {

// A unit's selection circle, kept for the scenes that mark a selectable unit; it does
// nothing itself.
class SelectableUnitComponent : public plat::copyable_component<SelectableUnitComponent> {
public:
    plat::handle<plat::scene_object> selectionCircle;
};

}  // namespace tools
