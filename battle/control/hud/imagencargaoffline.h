#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace control {

// On a loading picture whose leaving animation ends in hiding it: `desactivar` is that
// end. Without an animation to end, the picture's leaving calls it at once.
class imagencargaoffline final : public plat::copyable_component<imagencargaoffline> {
public:
    void desactivar() { object().set_active(false); }
};

}  // namespace control
