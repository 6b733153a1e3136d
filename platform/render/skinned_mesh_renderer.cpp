/*
 * Handles copying a skinned renderer and measuring what it draws. A fresh copy still points at the
 * original's bones; on_copied then moves those handles to the duplicated objects, using the table
 * it is given.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/core/object_copies.h"
#include "platform/core/transform.h"

namespace plat {

namespace {

// A bone with no copy in the table keeps its old handle, so the new renderer goes on following the
// original object.
handle<scene_object> copy_or_same(const handle<scene_object>& bone, const object_copies& copies) {
    scene_object* copied = copies.copy_of(bone.get());
    return copied ? handle<scene_object>(*copied) : bone;
}

}  // namespace

skinned_mesh_renderer::skinned_mesh_renderer(const skinned_mesh_renderer& other)
    : renderer(other),
      bones(other.bones),
      root_bone(other.root_bone),
      mesh_(other.mesh_),
      posed_(other.posed_ ? std::make_shared<mesh>(*other.posed_) : nullptr) {}

void skinned_mesh_renderer::set_shared_mesh(std::shared_ptr<mesh> m) {
    mesh_ = std::move(m);
    posed_.reset();
}

plat::bounds skinned_mesh_renderer::world_bounds() const {
    const auto& drawn = drawn_mesh();
    // Without a mesh the result is a zero-sized box at the object's position.
    if (!drawn) return {transform().position(), vec3(0.0f)};
    return transformed(drawn->bounds(), transform().local_to_world());
}

std::unique_ptr<component> skinned_mesh_renderer::clone() const {
    return std::make_unique<skinned_mesh_renderer>(*this);
}

void skinned_mesh_renderer::on_copied(const object_copies& copies) {
    for (auto& bone : bones) bone = copy_or_same(bone, copies);
    root_bone = copy_or_same(root_bone, copies);
}

}  // namespace plat
