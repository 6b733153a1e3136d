#include "platform/render/skinned_mesh_renderer.h"

#include "platform/core/transform.h"

namespace plat {

void skinned_mesh_renderer::set_shared_mesh(std::shared_ptr<mesh> m) {
    mesh_ = std::move(m);
    posed_.reset();
}

plat::bounds skinned_mesh_renderer::world_bounds() const {
    const auto& drawn = drawn_mesh();
    if (!drawn) return {transform().position(), vec3(0.0f)};
    return transformed(drawn->bounds(), transform().local_to_world());
}

std::unique_ptr<component> skinned_mesh_renderer::clone() const {
    return std::make_unique<skinned_mesh_renderer>(*this);
}

}  // namespace plat
