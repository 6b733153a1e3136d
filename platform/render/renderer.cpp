/*
 * Manages a renderer's material slots, which share their materials until one is asked for through
 * material(). own_copy_ runs parallel to materials_ and marks the slots already split off, so both
 * lists must change size together.
 */
#include "platform/render/renderer.h"

#include "platform/core/scene_object.h"

namespace plat {

// The flags start false even where the other renderer had its own copy, so the first material()
// call here duplicates it and leaves the other's alone.
renderer::renderer(const renderer& other)
    : component(other),
      layer(other.layer),
      cast_shadows(other.cast_shadows),
      receive_shadows(other.receive_shadows),
      materials_(other.materials_),
      own_copy_(other.materials_.size(), false) {}

void renderer::set_shared_materials(std::vector<std::shared_ptr<plat::material>> materials) {
    materials_ = std::move(materials);
    own_copy_.assign(materials_.size(), false);
}

std::shared_ptr<plat::material> renderer::shared_material(std::size_t slot) const {
    return slot < materials_.size() ? materials_[slot] : nullptr;
}

void renderer::set_shared_material(std::shared_ptr<plat::material> m, std::size_t slot) {
    if (slot >= materials_.size()) {
        // Setting slot 3 in a list of one gives four slots, with 1 and 2 null.
        materials_.resize(slot + 1);
        own_copy_.resize(slot + 1, false);
    }
    materials_[slot] = std::move(m);
    own_copy_[slot] = false;
}

plat::material* renderer::material(std::size_t slot) {
    if (slot >= materials_.size() || !materials_[slot]) return nullptr;
    // Copies once; later calls return the same material, so changes add up. The slot owns it, so
    // don't keep the pointer after replacing or clearing the slot.
    if (!own_copy_[slot]) {
        materials_[slot] = materials_[slot]->copy();
        own_copy_[slot] = true;
    }
    return materials_[slot].get();
}

void renderer::clear_materials() {
    materials_.clear();
    own_copy_.clear();
}

void set_layer(scene_object& root, int layer) {
    for (renderer* r : root.get_components_in_children<renderer>(true)) r->layer = layer;
}

}  // namespace plat
