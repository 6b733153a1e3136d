#pragma once

#include "platform/core/component.h"

namespace content {

// Makes the flame tongues below its object flicker and grow anew whenever the object is
// shown again after being hidden, so a fire that is switched on starts from a spark.
class flame_flicker : public plat::copyable_component<flame_flicker> {
public:
    // How long a fire takes to grow to its full size, in seconds.
    float growth_seconds = 0.3f;

protected:
    void update() override;
    void on_activate() override { last_seen_ = -1.0f; }

private:
    float age_ = 0.0f;
    float last_seen_ = -1.0f;
};

}  // namespace content
