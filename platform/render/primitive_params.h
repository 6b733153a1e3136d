#pragma once

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/property_block.h"

#include <cstddef>
#include <memory>

namespace plat {

// How a primitive draw is drawn: by its material's shader, on a layer, seen by cameras
// whose view the world bounds reach, with the values its shader reads.
struct primitive_params {
    std::shared_ptr<plat::material> material;
    int layer = 0;
    bounds world_bounds;
    material_property_block properties;
};

// A triangle list of `vertex_count` vertices drawn `instance_count` times.
struct primitive_draw {
    primitive_params params;
    std::size_t vertex_count = 0;
    std::size_t instance_count = 0;
};

}  // namespace plat
