#pragma once

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

#include <memory>
#include <vector>

namespace plat {

// An animated model: the shared (bind-pose) mesh with its skin data, the bone objects in
// the order of the mesh's bind poses, a root bone, and the posed mesh that animation
// skins on the CPU each frame. Draws the posed mesh, or the shared mesh in bind pose
// while nothing has posed it; both in the renderer's local space.
class skinned_mesh_renderer : public renderer {
public:
    skinned_mesh_renderer() = default;
    // A copy shares the shared mesh and poses a copy of the posed one: posing either
    // leaves the other as it was.
    skinned_mesh_renderer(const skinned_mesh_renderer& other);

    const std::shared_ptr<mesh>& shared_mesh() const { return mesh_; }
    // Replacing the mesh drops the pose made for the old one.
    void set_shared_mesh(std::shared_ptr<mesh> m);

    // A copy made by instantiate moves on to the copies of the bones that were copied
    // with it, and keeps the others.
    std::vector<handle<scene_object>> bones;
    handle<scene_object> root_bone;

    const std::shared_ptr<mesh>& posed_mesh() const { return posed_; }
    void set_posed_mesh(std::shared_ptr<mesh> posed) { posed_ = std::move(posed); }
    // The posed mesh when there is one, else the shared mesh.
    const std::shared_ptr<mesh>& drawn_mesh() const { return posed_ ? posed_ : mesh_; }

    plat::bounds world_bounds() const override;
    std::unique_ptr<component> clone() const override;

protected:
    void on_copied(const object_copies& copies) override;

private:
    std::shared_ptr<mesh> mesh_;
    std::shared_ptr<mesh> posed_;
};

}  // namespace plat
