/*
 * Places the shared mesh's local bounds in the world, and clones by copying, so a clone points at
 * the same mesh.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/transform.h"

namespace plat {

plat::bounds mesh_renderer::world_bounds() const {
    if (!mesh_) return {transform().position(), vec3(0.0f)};
    return transformed(mesh_->bounds(), transform().local_to_world());
}

std::unique_ptr<component> mesh_renderer::clone() const {
    return std::make_unique<mesh_renderer>(*this);
}

}  // namespace plat
