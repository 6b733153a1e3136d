#pragma once

#include "platform/core/scene_object.h"
#include "platform/render/material.h"
#include "platform/terrain/height_field.h"

#include <memory>

namespace content {

// Adds the object "edificios" under the terrain's object with a few houses ("casa") and
// one walled block ("manzana") beside the field, each drawn by its own mesh and standing
// on the ground of `heights`, the terrain's height field.
void add_village(plat::scene_object& terrain_object, const plat::height_field& heights,
                 const std::shared_ptr<plat::material>& material);

}  // namespace content
