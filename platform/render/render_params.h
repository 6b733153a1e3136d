#pragma once

#include "platform/render/material.h"

#include <memory>

namespace plat {

// How a submitted draw is drawn: with which material, on which layer (cameras draw the
// layers of their mask), and the shadow and probe switches, which the game always turns
// off and the backends do not implement.
struct render_params {
    std::shared_ptr<plat::material> material;
    int layer = 0;
    bool cast_shadows = false;
    bool receive_shadows = false;
    bool light_probes = false;
};

}  // namespace plat
