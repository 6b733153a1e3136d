#pragma once

#include "platform/render/mesh.h"
#include "platform/terrain/height_field.h"

#include <memory>

namespace plat {

// The drawn ground of a height field, in its frame: a vertex per sample with the surface
// normal and uv running 0 to 1 over the rectangle, two triangles a cell, one sub-mesh.
std::shared_ptr<mesh> build_ground_mesh(const height_field& field);

}  // namespace plat
